#include "engine/render/toon.h"

#include <limits>

namespace {

// From above, a little to the left and in front.
constexpr Vec3 kToLight{-0.36f, 0.66f, -0.66f};
// Neither in shade nor in the highlight.
constexpr float kPlainLight = 0.6f;
// How far from its origin a model may reach in depth, in its own units.
constexpr float kDepthRange = 400;
// A far-side triangle whose normals all point away more than this is hidden behind the near side.
constexpr float kRimFacing = 0.85f;

std::array<std::uint8_t, 4> Pack(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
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
    indices.clear();
}

void ToonTriangles::Add(const ModelSheet::Cell& cell) {
    const PosedModel& model = cell.model;
    const float zoom = cell.zoom;
    const Vec2 offset = cell.offset;
    const Vec3 toTarget{zoom, zoom, 1 / (kDepthRange * model.scale)};
    const auto ink = Pack(model.ink);
    const Affine& root = model.skin.front();
    const float handedness = root.x.Cross(root.y).Dot(root.z) < 0 ? -1 : 1;

    std::vector<std::array<std::uint8_t, 4>> palette;
    std::vector<std::uint8_t> isOnRim;
    for (const PaintedMesh& painted : model.meshes) {
        palette.clear();
        for (const Color& color : painted.mesh->Palette(painted.material)) palette.push_back(Pack(color));

        // Each vertex becomes two: the surface, and after it the outline.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        isOnRim.clear();
        for (const Mesh::Vertex& vertex : painted.mesh->vertices) {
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
            const Vec3 outline =
                position + (normal * model.outlineWidth - Vec3{0, 0, vertex.outlineLift}) * model.scale;
            vertices.push_back(
                {surface * toTarget + offset, isMark ? std::min(light, kPlainLight) : light, palette[vertex.paint]});
            vertices.push_back({outline * toTarget + offset, kPlainLight, ink});
            isOnRim.push_back(!isMark && normal.z < kRimFacing);
        }

        for (const Mesh::Triangle& triangle : painted.mesh->triangles) {
            const std::uint32_t a = first + 2 * triangle[0], b = first + 2 * triangle[1], c = first + 2 * triangle[2];
            const Vec3 corner = vertices[a].position;
            const bool isNearSide =
                (vertices[b].position - corner).Cross(vertices[c].position - corner).z * handedness < 0;
            if (isNearSide) {
                indices.insert(indices.end(), {a, b, c});
            } else if (isOnRim[triangle[0]] || isOnRim[triangle[1]] || isOnRim[triangle[2]]) {
                indices.insert(indices.end(), {a + 1, b + 1, c + 1});
            }
        }
    }
}
