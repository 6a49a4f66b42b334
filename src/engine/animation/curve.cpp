/*
 * Shapes progress and evaluates keyed curves. Eased maps 0 to 1 onto an easing shape, which may
 * overshoot between its fixed ends; AnimationCurve joins its keys with cubic Hermite pieces and
 * holds the end values outside them.
 */
#include "engine/animation/curve.h"

#include "engine/math/vector.h"

namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before rising to 1; at t = 0.5 it gives about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutBounce(float t) {
    // Parabolas of equal curvature that meet at height 1: at t = 1 / 2.75 the first gives 1 and
    // the second 0.25 + 0.75.
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Pins both ends exactly, which the elastic formula alone would not do.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * rest * rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * kPi / 3);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // The two times must differ. Equal tangents at both ends make Evaluate's cubic a straight
    // line.
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Keys must be sorted by time. A time equal to a key's selects that key as the left end, so
    // span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    // Tangents are value per time, hence the factor span. On a line from 0 to 1 at t = 0.25, the
    // first part gives 0.15625 and the tangents add 0.09375, together 0.25.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * rest * (a.outTangent * rest - b.inTangent * t);
}
