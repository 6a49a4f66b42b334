// What shows on screen. Drawables are painted one over the other: under a canvas in the order of the tree, and in
// the world by `sortingOrder` and then from far to near. The world lies under every canvas of order 0 or more.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

struct Placement {
    Affine toScreen;
    // The node's own rectangle.
    Rect rect;
    // From the groups above it.
    float alpha = 1;
};

class Drawable : public Component {
public:
    Drawable() : Component(Role::Drawable) {}

    virtual void Draw(DrawList& list, const Placement& state) = 0;

    Color color;
    // Outside canvases only.
    int sortingOrder = 0;
    // A finger on the node's rectangle stops here, and goes to the nearest control at or above the node.
    bool raycastTarget = false;
    // Widens that rectangle.
    Insets hitMargin;
};

// Shows the world, flat, from the front. Without one, world units are screen pixels.
class Camera : public Component {
public:
    // The one that was attached last and still exists.
    static Ref<Camera> Main();

    Affine WorldToScreen() const;
    // In screen pixels.
    Rect View() const;

    void OnAttached() override;

    // At least this much of the world shows on each side of the camera's position.
    Vec2 halfSize{4.5f, 8};
    // The part of the screen that it fills, in fractions.
    Rect viewRect{{0, 0}, {1, 1}};
    Color background = Color::Hex(0x2a1140);
};

// From the node's own units to screen pixels, whether it is under a canvas or in the world.
Affine LocalToScreen(const Node& node);
inline Vec2 ScreenPosition(const Node& node) {
    return LocalToScreen(node).origin.XY();
}
