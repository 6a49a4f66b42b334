// The overlay that keeps taps away while a screen waits. Openings are not counted: one Close hides it.
#pragma once

#include "core/statics.h"
#include "engine/scene/node.h"

class Loading : public Component {
public:
    static void Open();
    static void Close();
    static bool IsOpen() { return instance && instance->loadingObject->IsActiveSelf(); }

    Ref<Node> loadingObject;

private:
    static inline auto& instance = Static<Ref<Loading>>();
};

// Shows the overlay until its scope is left, however that happens.
struct [[nodiscard]] LoadingScope {
    LoadingScope() { Loading::Open(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
    ~LoadingScope() { Loading::Close(); }
};
