// Posed models as flat triangles, ready for a depth buffer. Skinning here rather than in a shader lets a whole crowd
// go in one draw call, and leaves out the half of the triangles that nobody could see.
//
// The outline is the model's own far side, swollen a little and painted in ink.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/model.h"

struct PaintedMesh {
    const Mesh* mesh = nullptr;
    // One colour for each of the mesh's paints.
    std::span<const Color> palette;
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
    // The model's pixel p lands at p * zoom + offset.
    void Add(const PosedModel& model, float zoom, Vec2 offset);
};
