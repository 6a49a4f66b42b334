#pragma once

#include <initializer_list>
#include <vector>

// Penner's easing equations, and Step, which holds until the end and then jumps.
enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutQuart,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

// `t` is clamped to 0..1.
float Eased(Ease ease, float t);

// A smooth curve through keys with slopes; flat before the first key and after the last.
class AnimationCurve {
public:
    struct Key {
        float time, value;
        float inTangent = 0, outTangent = 0;
    };

    AnimationCurve() = default;
    // In order of time.
    AnimationCurve(std::initializer_list<Key> list) : keys(list) {}

    static AnimationCurve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    // 0 without keys.
    float Evaluate(float time) const;

    std::vector<Key> keys;
};
