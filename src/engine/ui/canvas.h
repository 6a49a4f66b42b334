#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

// The outermost canvas covers the screen, scaled so that the reference screen just fits: its rectangle is at least
// 720 by 1280, and larger on one axis when the screen has another shape. A canvas within another one switches its
// nodes' drawing and hits on and off (they go on running), and may lift them to a sorting order of its own.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize = kReferenceScreen;

    explicit Canvas(int sortingOrder = 0) : Component(Role::Canvas), sortingOrder(sortingOrder) {}

    // Screen pixels to a unit of the reference screen.
    static float Scale();
    void FitScreen();

    void OnAttached() override;

    int sortingOrder;
    bool overrideSorting = false;
};

// Applies to its node and all below.
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(Role::Group) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Nothing at or below the node shows, or takes hits, outside the node's upright rectangle.
class Mask : public Component {
public:
    Mask() : Component(Role::Mask) {}
};
