// Posed models as flat triangles, ready for a depth buffer. Skinning here rather than in a shader lets a whole crowd
// go in one draw call, and leaves out the half of the triangles that nobody could see.
//
// The outline is the model's own far side, swollen a little and painted in ink.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/model.h"

struct PaintedMesh {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
};

struct PosedModel {
    std::vector<PaintedMesh> meshes;
    // For each bone, from the model at rest to pixels; z is in pixels too, with the model's origin at 0.
    std::vector<Affine> skin;
    // Pixels to a unit of the model.
    float scale = 1;
    // In units of the model.
    float outlineWidth = 1.7f;
    Color ink = Color::Hex(0x3a1f47);

    // No pixel of the model lies outside.
    Rect Bounds() const;
};

// Models are drawn ahead of the rest of the frame, side by side on a sheet at the size they will appear, and then
// painted from it like sprites, which lets them fade, clip and overlap as sprites do. Their edges are smoothed as they
// are drawn, from what their triangles know (ToonTriangles), which costs a software driver less than drawing them
// larger or multisampled.
struct ModelSheet {
    static constexpr float kSize = 2048;

    struct Cell {
        PosedModel model;
        // The model's pixel p lies on the sheet at p * zoom + offset.
        float zoom = 1;
        Vec2 offset;
        // What the cell takes of the sheet, its clear pixel round the model included; nothing else of it is read.
        Rect area;
    };

    // The bottom left corner of a free place of that size, if there is one.
    std::optional<Vec2> Reserve(Vec2 size);

    std::vector<Cell> cells;
    // Every cell lies below and to the left of this.
    Vec2 extent;
    // Where the row that is being filled goes on.
    Vec2 cursor;
};

struct ToonVertex {
    // z runs from -1 (near) to 1.
    Vec3 position;
    // From -1, facing away from the light, to 1; the renderer cuts it into shade, plain colour and highlight.
    float light = 0;
    // The last byte says how far in the pixel lies, for smoothing an edge. An outline's is its normal's z, from 0
    // facing the eye to 255 facing away, and 128 where the near side meets the far side; a mark's is its edge, with
    // its middle at 128; a surface's is 0 where the near side meets the far side and 255 elsewhere.
    std::array<std::uint8_t, 4> color{};
    // What a surface turns to at its edge, and in the last byte how far inside the edge it does, in 1/64 pixels.
    std::array<std::uint8_t, 4> ink{};
    // How much of a pixel a mark covers at most: less where it is narrower than a pixel and drawn a pixel wide.
    float cover = 1;
};

// A frame's models, in lots drawn in turn. The surfaces are drawn whole, with a depth, and turn to ink over a band
// inside their edge, which keeps the line there whole where the outline behind it is hidden by a part that lies close
// behind. The marks on them fade out over their edge, onto the surface. The outlines come last, wherever they lie in
// front of a surface, and fade out over their outer edge. A large model's outlines are drawn whole only where they lie
// well in front of another part, and at half strength where they lie only a little in front, as where one part sinks
// into another, so that a line thinning out there fades rather than breaking into dashes; a small model's are thin
// enough to be drawn whole wherever they are in front. Nothing is read back.
struct ToonTriangles {
    // The surfaces' and the marks', and the outlines'; the outlines' lots count from the first of theirs.
    std::vector<ToonVertex> vertices, outlineVertices;
    std::vector<std::uint32_t> surfaces, marks, outlines, largeOutlines;

    void Clear();
    void Add(const ModelSheet::Cell& cell);
};
