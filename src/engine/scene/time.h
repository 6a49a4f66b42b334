// Frame time, in seconds. The application sets it at the start of each frame.
#pragma once

#include <cstdint>

#include "core/statics.h"

struct Time {
    // A longer frame counts as this long in scaled time, so that a stall does not skip whole animations.
    static constexpr float kMaxDeltaTime = 1.f / 3;

    static inline float& timeScale = Static(1.f);
    static inline float& deltaTime = Static(0.f);
    // The real length of the last frame, the time spent paused included.
    static inline float& unscaledDeltaTime = Static(0.f);
    static inline double& time = Static(0.0);
    static inline double& unscaledTime = Static(0.0);
    static inline std::int64_t& frameCount = Static<std::int64_t>();
};
