// One frame's picture as data: what the scene hands to whichever renderer there is. Things are painted in the order
// in which they are added, in screen pixels from the bottom left corner. Neighbours that share their state are
// merged into one draw call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/sprite.h"

enum class Blend : std::uint8_t { Normal, Additive };

struct Paint {
    Color color;
    Blend blend = Blend::Normal;
    // How far the picture moved since the last frame, in screen pixels; it is smeared along that way.
    Vec2 blur;
};

class DrawList {
public:
    // Empties the list for a new frame.
    void Begin(Vec2 screenSize, Color background);
    // Nothing added from now on shows outside this rectangle.
    void SetClip(const Rect& clip);

    // The part of the sprite given in fractions of its size (all of it by default), stretched over `rect`.
    void AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                   const Rect& part = {{0, 0}, {1, 1}});
    // A triangle of the sprite; the corners are given in fractions of `rect`, which the whole sprite would cover.
    void AddTriangle(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                     const std::array<Vec2, 3>& corners);

    int DrawCallCount() const;
};
