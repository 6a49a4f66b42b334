/*
 * Each call starts Bring as a routine with an axis, a function that finds the target position and,
 * for a gradual move, a speed. Bring shifts the content's anchored position; the item itself stays
 * where it is in the content.
 */
#include "foundation/layout/scroll_set.h"

#include <optional>
#include <utility>

#include "engine/flow/waits.h"
#include "engine/scene/time.h"

namespace {

// The content's anchored position that puts the item in place.
using Target = float (*)(const ScrollRect& view, const Node& item);

// A viewport 300 wide and an item at x 500 give 150 - 500 = -350.
float CenterAcross(const ScrollRect& view, const Node& item) {
    return view.viewport->Size().x / 2 - item.LocalPosition().x;
}

float CenterDown(const ScrollRect& view, const Node& item) {
    return -view.viewport->Size().y / 2 - item.LocalPosition().y;
}

// Goes through world space, so the item need not be a direct child of the content.
float TopEdge(const ScrollRect& view, const Node& item) {
    return -(view.content->LocalToWorld().Inverse().Point(item.Position()).y + item.Size().y / 2);
}

Task<> Bring(Ref<ScrollRect> view, Ref<Node> item, int axis, Target findTarget, std::optional<float> speed) {
    co_await NextFrame();
    const auto movementType = std::exchange(view->movementType, ScrollRect::MovementType::Clamped);
    const float target = findTarget(*view, *item);
    float current = view->content->anchoredPosition[axis];
    const float sign = target <= current ? -1 : 1;
    while (speed) {
        current += sign * *speed * Time::deltaTime;
        // Tested before the step is applied, so the content never overshoots the target; the
        // assignment after the loop lands on it exactly.
        if ((target - current) * sign <= 0) break;
        view->content->anchoredPosition[axis] = current;
        co_await NextFrame();
    }
    view->content->anchoredPosition[axis] = target;
    // Near an end of the list the target can lie out of range, and clamping the normalized
    // position pulls it back.
    view->SetNormalizedPosition(axis, Clamp01(view->NormalizedPosition(axis)));
    co_await NextFrame();
    view->movementType = movementType;
}

}  // namespace

void ScrollSet::AdjusHorizontalWarp(Ref<ScrollRect> scrollRect, Ref<Node> item) {
    StartRoutine(Bring(std::move(scrollRect), std::move(item), 0, CenterAcross, std::nullopt));
}

void ScrollSet::AdjusVerticalWarp(Ref<ScrollRect> scrollRect, Ref<Node> item) {
    StartRoutine(Bring(std::move(scrollRect), std::move(item), 1, TopEdge, std::nullopt));
}

void ScrollSet::AdjusHorizontalScroll(Ref<ScrollRect> scrollRect, Ref<Node> item, float scrollSpeed) {
    StartRoutine(Bring(std::move(scrollRect), std::move(item), 0, CenterAcross, scrollSpeed));
}

void ScrollSet::AdjusVerticalScroll(Ref<ScrollRect> scrollRect, Ref<Node> item, float scrollSpeed) {
    StartRoutine(Bring(std::move(scrollRect), std::move(item), 1, CenterDown, 100 * scrollSpeed));
}
