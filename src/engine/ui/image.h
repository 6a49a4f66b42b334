#pragma once

#include "engine/render/drawable.h"

// A sprite over the node's rectangle; nine-sliced when the sprite has a border. Without a sprite it shows nothing.
class Image : public Drawable {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) {}

    void SetSprite(std::string_view name) { sprite = FindSprite(name); }
    // Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const Placement& state) override;

    const Sprite* sprite;
    // The sprite keeps its shape, as large as the rectangle allows.
    bool preserveAspect = false;
    // The sprite repeats at its own size instead of stretching.
    bool tiled = false;
    // Shows only `fillAmount` of the picture: from the left, from the bottom, or clockwise from the top.
    Fill fill = Fill::None;
    float fillAmount = 1;
    Blend blend = Blend::Normal;
    // In screen pixels; see Paint.
    Vec2 blur;
};

// A sprite in the world, at its own size around the node's pivot.
class SpriteRenderer : public Image {
public:
    using Image::Image;

    void Draw(DrawList& list, const Placement& state) override;

    float pixelsPerUnit = 100;
};

// Takes hits and draws nothing.
class HitArea : public Drawable {
public:
    HitArea() { raycastTarget = true; }

    void Draw(DrawList&, const Placement&) override {}
};
