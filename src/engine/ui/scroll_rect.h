#pragma once

#include "engine/ui/input.h"

// Moves `content`, a child of `viewport`, with drags, their inertia and the wheel. Content that is smaller than the
// viewport rests at its top or left edge.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // 0 with the content's left or bottom edge in view, 1 with its right or top edge.
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    void ScrollToTop();

    void LateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(float notches) override;

    Ref<Node> viewport, content;
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    // In the viewport's units a second.
    Vec2 velocity;
    // If set, shown while there is more than fits, and stretched over the part of its parent's height that is in view.
    Ref<Node> thumb;

private:
    struct Range {
        float min, max;
    };

    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    // The anchored positions at which the content covers the viewport.
    Range Travel(int axis) const;
    float Overshoot(int axis, float position) const;
    void Coast(int axis, float seconds);
    void ShowThumb();

    bool dragging_ = false;
    Vec2 dragStart_, contentStart_, lastPosition_;
};
