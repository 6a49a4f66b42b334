#include "engine/render/toon.h"

#include <limits>
#include <span>

namespace {

// From above, a little to the left and in front.
constexpr Vec3 kToLight{-0.36f, 0.66f, -0.66f};
// Neither in shade nor in the highlight.
constexpr float kPlainLight = 0.6f;
// How far from its origin a model may reach in depth, in its own units.
constexpr float kDepthRange = 400;
// A far-side triangle whose normals all point away more than this is hidden behind the near side.
constexpr float kRimFacing = 0.85f;
// In pixels: a line is drawn at least so wide, and a spot reaches at least so far from its middle.
constexpr float kThinnestLine = 1;
constexpr float kSmallestSpot = 0.75f;
// In pixels: a surface turns to ink so far inside its edge, but not where its outline is meant to sink in.
constexpr float kInkBand = 0.6f;
constexpr float kBandUnit = 1.f / 64;
// In pixels: an outline so wide is drawn in two strengths. The town's figures have narrower ones, whose lines are too
// short to break into dashes that anyone would see, and a crowd of them drawn twice costs a software driver much.
constexpr float kLargeOutline = 2.5f;

std::array<std::uint8_t, 4> Pack(Color color, float edge) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(edge * 0.5f + 0.5f)};
}

// Widens a mark that is narrower than a pixel, about its middle, and makes it as much fainter.
void Widen(std::span<const Mesh::Vertex> mesh, std::span<ToonVertex> drawn) {
    const auto moveOut = [](ToonVertex& vertex, Vec2 middle, float scale, float cover) {
        vertex.position = Vec3{middle + (vertex.position.XY() - middle) * scale, vertex.position.z};
        vertex.cover = cover;
    };
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        const Mesh::Vertex& vertex = mesh[i];
        if (vertex.lift <= 0 || vertex.across == 0) continue;
        ToonVertex& here = drawn[i];
        ToonVertex& there = drawn[i + vertex.across];
        const float apart = (here.position.XY() - there.position.XY()).Length();
        if (vertex.across > 0) {
            // Both sides of a line.
            if (apart >= kThinnestLine || apart <= 0) continue;
            const Vec2 middle = (here.position.XY() + there.position.XY()) / 2;
            const float scale = kThinnestLine / apart;
            moveOut(here, middle, scale, 1 / scale);
            moveOut(there, middle, scale, 1 / scale);
        } else {
            // A spot's point, from its middle; a point of an inner ring is as far out as its share of the way.
            const float reach = apart / std::max(vertex.edge, 0.01f);
            if (reach >= kSmallestSpot || reach <= 0) continue;
            const float scale = kSmallestSpot / reach;
            moveOut(here, there.position.XY(), scale, 1 / (scale * scale));
            there.cover = here.cover;
        }
    }
}

}  // namespace

Rect PosedModel::Bounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect bounds{{kFar, kFar}, {-kFar, -kFar}};
    for (const PaintedMesh& painted : meshes) {
        for (const Mesh::Reach& reach : painted.mesh->reaches) {
            const Affine& bone = skin[reach.bone];
            const Vec3 center = bone.Point((reach.min + reach.max) / 2), half = (reach.max - reach.min) / 2;
            for (int axis = 0; axis < 2; ++axis) {
                const float extent = std::abs(bone.x[axis]) * half.x + std::abs(bone.y[axis]) * half.y +
                                     std::abs(bone.z[axis]) * half.z + outlineWidth * scale;
                bounds.min[axis] = std::min(bounds.min[axis], center[axis] - extent);
                bounds.max[axis] = std::max(bounds.max[axis], center[axis] + extent);
            }
        }
    }
    return bounds;
}

std::optional<Vec2> ModelSheet::Reserve(Vec2 size) {
    const Vec2 corner = cursor.x + size.x <= kSize ? cursor : Vec2{0, extent.y};
    if (corner.x + size.x > kSize || corner.y + size.y > kSize) return std::nullopt;
    cursor = corner + Vec2{size.x, 0};
    extent = {std::max(extent.x, cursor.x), std::max(extent.y, corner.y + size.y)};
    return corner;
}

void ToonTriangles::Clear() {
    vertices.clear();
    outlineVertices.clear();
    surfaces.clear();
    marks.clear();
    outlines.clear();
    largeOutlines.clear();
}

void ToonTriangles::Add(const ModelSheet::Cell& cell) {
    const PosedModel& model = cell.model;
    const float zoom = cell.zoom;
    const Vec2 offset = cell.offset;
    const Vec3 toTarget{zoom, zoom, 1 / (kDepthRange * model.scale)};
    const Affine& root = model.skin.front();
    const float handedness = root.x.Cross(root.y).Dot(root.z) < 0 ? -1 : 1;
    const float outlineWidth = model.outlineWidth * model.scale;
    auto& outlineLot = outlineWidth < kLargeOutline ? outlines : largeOutlines;

    enum : std::uint8_t { kNear = 1, kFar = 2, kBoth = kNear | kFar };
    std::vector<std::uint8_t> isOnRim, isNearSide, sides;
    for (const PaintedMesh& painted : model.meshes) {
        const std::vector<Color> palette = painted.mesh->Palette(painted.material);
        const std::span<const Mesh::Vertex> meshVertices = painted.mesh->vertices;

        // Each vertex becomes two: the surface's, and the outline's.
        const auto first = static_cast<std::uint32_t>(vertices.size()),
                   firstOutline = static_cast<std::uint32_t>(outlineVertices.size());
        isOnRim.clear();
        for (const Mesh::Vertex& vertex : meshVertices) {
            const Affine& bone = model.skin[vertex.bones[0]];
            Vec3 position = bone.Point(vertex.position), normal = bone.Direction(vertex.normal);
            if (vertex.blend > 0 && vertex.bones[1] != vertex.bones[0]) {
                const Affine& other = model.skin[vertex.bones[1]];
                position = LerpUnclamped(position, other.Point(vertex.position), vertex.blend);
                normal = LerpUnclamped(normal, other.Direction(vertex.normal), vertex.blend);
            }
            normal = normal.Normalized();
            const bool isMark = vertex.lift > 0;
            const float light = normal.Dot(kToLight);
            const Vec3 surface = position - Vec3{0, 0, vertex.lift * model.scale};
            const float band = isMark || vertex.outlineLift < 0 ? 0 : std::min(kInkBand, outlineWidth / 2);
            const Vec3 outline =
                position + (normal * model.outlineWidth - Vec3{0, 0, vertex.outlineLift}) * model.scale;
            auto ink = Pack(model.ink, 0);
            ink[3] = static_cast<std::uint8_t>(band / kBandUnit + 0.5f);
            vertices.push_back({surface * toTarget + offset, isMark ? std::min(light, kPlainLight) : light,
                                Pack(palette[vertex.paint], isMark ? vertex.edge : 1), ink});
            outlineVertices.push_back({outline * toTarget + offset, kPlainLight, Pack(model.ink, normal.z), ink});
            isOnRim.push_back(!isMark && normal.z < kRimFacing);
        }
        Widen(meshVertices, std::span(vertices).subspan(first));

        const std::span<const Mesh::Triangle> triangles = painted.mesh->triangles;
        isNearSide.clear();
        sides.assign(meshVertices.size(), 0);
        for (const Mesh::Triangle& triangle : triangles) {
            const Vec3 a = vertices[first + triangle[0]].position, b = vertices[first + triangle[1]].position,
                       c = vertices[first + triangle[2]].position;
            isNearSide.push_back((b - a).Cross(c - a).z * handedness < 0);
            for (const std::uint16_t vertex : triangle) sides[vertex] |= isNearSide.back() ? kNear : kFar;
        }
        // A surface's edge, and the outline's outer edge, run where the near side meets the far side.
        for (std::size_t vertex = 0; vertex < sides.size(); ++vertex) {
            if (sides[vertex] != kBoth || meshVertices[vertex].lift > 0) continue;
            vertices[first + vertex].color[3] = 0;
            outlineVertices[firstOutline + vertex].color[3] = 128;
        }
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const Mesh::Triangle& triangle = triangles[i];
            if (isNearSide[i]) {
                auto& lot = meshVertices[triangle[0]].lift > 0 ? marks : surfaces;
                lot.insert(lot.end(), {first + triangle[0], first + triangle[1], first + triangle[2]});
            } else if (isOnRim[triangle[0]] || isOnRim[triangle[1]] || isOnRim[triangle[2]]) {
                outlineLot.insert(outlineLot.end(),
                                  {firstOutline + triangle[0], firstOutline + triangle[1], firstOutline + triangle[2]});
            }
        }
    }
}
