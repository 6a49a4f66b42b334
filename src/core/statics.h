// State that the game keeps "for the process" really belongs to the running application, so that a test can quit
// the game and start it again. Declare every such variable through Static, and use it like any other:
//
//     static inline bool& IsFading = Static(false);
//     static inline auto& openWindowList = Static<std::vector<Ref<DialogBase>>>();
//
// Main thread only. A plain mutable static in game code is a bug that shows in the second test that runs.
#pragma once

#include <functional>
#include <memory>

namespace detail {
void RegisterStatic(std::function<void()> reset);
}

template <class T>
T& Static(T initial) {
    auto value = std::make_shared<T>(initial);
    detail::RegisterStatic([value, initial] { *value = initial; });
    return *value;
}

template <class T>
T& Static() {
    auto value = std::make_shared<T>();
    detail::RegisterStatic([value] { *value = T(); });
    return *value;
}

// Gives every Static its initial value again. The application does this when it ends.
void ResetStatics();
