// A loading layer that fades, for a scene that wants one of its own. Unlike Loading it ends with its scene.
#pragma once

#include "core/statics.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

class LoadingEffect : public Component {
public:
    // Seconds for a whole fade.
    static constexpr float animTime = 0.2f;

    // Each turns a running fade round where it stands.
    static void LoadingShow() { SetLoading(true); }
    static void LoadingClose() { SetLoading(false); }

    void Start() override { instance = this; }

    static inline bool& isLoading = Static(false);

    Ref<Animator> animator;  // optional
    Ref<Node> layer;
    Ref<CanvasGroup> group;

private:
    static void SetLoading(bool loading);
    void ShowLayer(bool shown);
    Task<> Fade(float target);

    static inline auto& instance = Static<Ref<LoadingEffect>>();

    Task<> fading;
};
