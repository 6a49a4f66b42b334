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

// Models are drawn ahead of the rest of the frame, side by side on a sheet and larger than they will appear, and
// then painted from it like sprites. That smooths their edges, and lets them fade, clip and overlap as sprites do.
// Twice the size keeps the outline whole where it is narrower than a pixel, seen past a nearer part: drawn at their
// size, such lines break into dashes that no smoothing afterwards mends, and multisampling costs a software driver
// more.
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
    std::array<std::uint8_t, 4> color{};
};

struct ToonTriangles {
    std::vector<ToonVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    void Add(const ModelSheet::Cell& cell);
};
