// One frame's picture as data: what the scene hands to whichever renderer there is. Things are painted in the order
// in which they are added, in screen pixels from the bottom left corner. Things that share their state are merged
// into one draw call, even across others, as long as that cannot be seen: a list of rows with labels is two calls.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/sprite.h"
#include "engine/render/toon.h"

enum class Blend : std::uint8_t { Normal, Additive };

struct Paint {
    Color color;
    Blend blend = Blend::Normal;
    // How far the picture moved since the last frame, in screen pixels; it is smeared along that way.
    Vec2 blur;
};

// Premultiplied bytes, red lowest. Additive paint has no alpha, so it needs no blend state of its own.
std::uint32_t PackColor(Color color, Blend blend = Blend::Normal);

// A square sheet of glyphs, one byte of distance to the outline a pixel. It fills up while the game runs, from the top
// row down, and holds only the rows that its glyphs have reached: the rest of the square is empty.
struct GlyphPage {
    static constexpr int kSize = 2048;

    // kSize bytes a row.
    std::vector<std::uint8_t> pixels;
    int Height() const { return static_cast<int>(pixels.size() / kSize); }
    // Grows with every glyph, so that a renderer can tell which rows it has yet to copy.
    struct Rows {
        int first = 0, count = 0;
    };
    std::vector<Rows> changes;
};

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color = 0;
    // Glyph: coverage is distance * x + y. Blurred: the whole smear in texture coordinates.
    Vec2 extra;
};

// Bottom left, top left, top right, bottom right.
using DrawQuad = std::array<DrawVertex, 4>;

struct DrawState {
    enum class Kind : std::uint8_t { Sprite, Opaque, Blurred, Glyph, Model };

    Kind kind = Kind::Sprite;
    // Null for areas of one colour, which are much cheaper to fill without a texture.
    const Texture* texture = nullptr;
    const GlyphPage* glyphs = nullptr;
    // Model: an index into the list's model sheets.
    std::size_t sheet = 0;
    // Blurred: the sprite's own texture coordinates, which the smear must not sample beyond.
    Rect window;
    // Drawn at under half its size, where the page's smaller level is sharper. Everything else samples the full-size
    // level without choosing a level for each pixel, which costs much when drawing in software.
    bool shrunk = false;
    Rect clip;

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState state;
    Rect bounds;
    std::vector<DrawQuad> quads;
};

class DrawList {
public:
    // Empties the list for a new frame.
    void Begin(Vec2 screenSize, Color background);
    // Nothing added from now on shows outside this rectangle.
    void SetClip(const Rect& clip);

    // The part of the sprite given in fractions of its size (all of it by default), stretched over `rect`. A sprite
    // packed by its parts is drawn only upright and unsmeared, and never as a triangle: otherwise it is left out, and
    // an error logged. Upright and unsmeared, any other sprite with parts is drawn by what the part holds of them, and
    // what its solid rectangles hide is left out.
    void AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                   const Rect& part = {{0, 0}, {1, 1}});
    // A triangle of the sprite; the corners are given in fractions of `rect`, which the whole sprite would cover.
    void AddTriangle(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                     const std::array<Vec2, 3>& corners);
    // The model is posed in screen pixels.
    void AddModel(PosedModel model, Color color);
    // A quad that is already in screen pixels. The state's clip is the list's.
    void AddQuad(DrawState state, const DrawQuad& quad);

    // Whether anything within these screen bounds could be seen.
    bool IsVisible(const Rect& bounds) const { return !bounds.Intersect(clip_).IsEmpty(); }

    int DrawCallCount() const { return static_cast<int>(used_ + sheets_.size()); }
    std::span<const ModelSheet> ModelSheets() const { return sheets_; }
    std::span<const DrawBatch> Batches() const { return {batches_.data(), used_}; }
    Vec2 ScreenSize() const { return screenSize_; }
    Color Background() const { return background_; }

private:
    void AddVisibleParts(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                         const Rect& part);
    void AddWhole(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint, const Rect& part);
    void Hide(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint, const Rect& part);
    void AddBlurred(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint, const Rect& uv);
    void AddByParts(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                    const Rect& part);
    // Logs once for each sprite.
    void Refuse(const Sprite& sprite, std::string_view how);
    DrawBatch& BatchFor(const DrawState& state, const Rect& bounds);

    Vec2 screenSize_;
    Color background_;
    Rect clip_;
    // Those beyond `used_` only keep their memory for later frames.
    std::vector<DrawBatch> batches_;
    std::size_t used_ = 0;
    std::vector<ModelSheet> sheets_;
    std::vector<const Sprite*> refused_;
};
