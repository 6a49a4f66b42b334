/*
 * Scrolls by changing the content's anchored position. Travel gives the allowed range and
 * Overshoot the distance outside it, on which dragging, the wheel and coasting all rely. During a
 * drag LateUpdate measures the speed; afterwards Coast uses that speed up and brings the content
 * back into range.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/render/drawable.h"
#include "engine/scene/time.h"

namespace {

// The share of its speed that coasting content has left after a second.
constexpr float kSpeedKept = 0.1f;
constexpr float kSpringRate = 14;
constexpr float kWheelStep = 90;
// The furthest that content can be pulled past an end.
constexpr float kMaxStretch = 220;

}  // namespace

// At `min` the right or top edges of content and viewport meet, at `max` the left or bottom ones.
// A viewport from 0 to 300 and content from 0 to 500 around its anchor give -200 to 0. Both nodes
// must be set.
ScrollRect::Range ScrollRect::Travel(int axis) const {
    const Rect view = viewport->LocalRect(), inner = content->RectIn(view);
    const float anchor = content->AnchorIn(view)[axis];
    const float min = view.max[axis] - inner.max[axis] - anchor, max = view.min[axis] - inner.min[axis] - anchor;
    if (min <= max) return {min, max};
    // Smaller content would put `min` above `max`, which std::clamp does not allow, so the range
    // shrinks to one resting point.
    return axis == 0 ? Range{max, max} : Range{min, min};
}

// Signed: for a travel of -200 to 0, position 30 gives 30 and -250 gives -50.
float ScrollRect::Overshoot(int axis, float position) const {
    if (movementType == MovementType::Unrestricted) return 0;
    const Range travel = Travel(axis);
    return position - std::clamp(position, travel.min, travel.max);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Range travel = Travel(axis);
    // Without travel the division would be by zero; this answers 0 for left and 1 for top.
    if (travel.min == travel.max) return static_cast<float>(axis);
    return (travel.max - content->anchoredPosition[axis]) / (travel.max - travel.min);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    const Range travel = Travel(axis);
    content->anchoredPosition[axis] = LerpUnclamped(travel.max, travel.min, position);
    // Otherwise the old speed would carry the content away from the new position.
    velocity[axis] = 0;
}

void ScrollRect::ScrollToTop() {
    SetNormalizedPosition(1, 1);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    // Measured from the press, so the way to the drag threshold counts too.
    dragStart_ = event.pressPosition;
    contentStart_ = lastPosition_ = content->anchoredPosition;
    velocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Vec2 moved = LocalToScreen(*viewport).Inverse().Direction(event.position - dragStart_).XY();
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        // Worked out from the start of the drag and not from the last position, so the stretch is
        // not applied to itself.
        const float wanted = contentStart_[axis] + moved[axis], over = Overshoot(axis, wanted);
        // Resistance grows with the pull: 440 past the end shows as 110, and the stretch never
        // reaches kMaxStretch.
        const float stretch = over * kMaxStretch / (std::abs(over) + 2 * kMaxStretch);
        content->anchoredPosition[axis] = wanted - over + (movementType == MovementType::Elastic ? stretch : 0);
    }
}

void ScrollRect::OnWheel(float notches) {
    const int axis = vertical ? 1 : 0;
    float& position = content->anchoredPosition[axis];
    position += notches * (vertical ? -kWheelStep : kWheelStep);
    position -= Overshoot(axis, position);
    velocity = {};
}

void ScrollRect::LateUpdate() {
    if (!content || !viewport) return;
    // Unscaled, so it does not follow the game's time scale, and capped, so one long frame causes
    // no leap.
    const float seconds = std::min(Time::unscaledDeltaTime, Time::kMaxDeltaTime);
    if (!dragging_) {
        for (const int axis : {0, 1}) Coast(axis, seconds);
    } else if (seconds > 0) {
        // A moving average: at 60 frames a second it goes a third of the way to the newest speed,
        // so one jerky frame does not decide the throw, and holding still lets it die down.
        velocity = Lerp(velocity, (content->anchoredPosition - lastPosition_) / seconds, seconds * 20);
        lastPosition_ = content->anchoredPosition;
    }
    if (thumb) ShowThumb();
}

void ScrollRect::Coast(int axis, float seconds) {
    if (!Moves(axis)) return;
    float& position = content->anchoredPosition[axis];
    float& speed = velocity[axis];
    // The power makes the slowing independent of the frame rate; below 4 units a second the
    // content stops.
    speed = std::abs(speed) < 4 ? 0 : speed * std::pow(kSpeedKept, seconds);
    position += speed * seconds;

    const float over = Overshoot(axis, position);
    if (over == 0) return;
    const bool springs = movementType == MovementType::Elastic && std::abs(over) > 0.5f;
    // At 60 frames a second about 0.79 of the overshoot is left after a frame. Within half a unit,
    // or without elasticity, it is 0, which puts the content exactly on the end and stops it.
    const float left = springs ? std::exp(-kSpringRate * seconds) : 0;
    position -= over * (1 - left);
    speed *= left * left;
}

void ScrollRect::ShowThumb() {
    const float view = viewport->Size().y, all = content->Size().y;
    thumb->SetActive(all > view + 1);
    if (!thumb->IsActiveSelf()) return;
    // A view of 300 over content of 1200 gives a quarter, from 0.75 to 1 at the top. The lower
    // bound keeps the thumb visible for very long content.
    const float share = std::max(view / all, 0.08f);
    thumb->anchorMin.y = Clamp01(NormalizedPosition(1)) * (1 - share);
    thumb->anchorMax.y = thumb->anchorMin.y + share;
}
