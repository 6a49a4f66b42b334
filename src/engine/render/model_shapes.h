// The few shapes that models are made of, as triangles. Only the model reader uses these.
#pragma once

#include <vector>

#include "engine/math/affine.h"
#include "engine/render/model.h"

namespace Shapes {

struct Surface {
    std::vector<Mesh::Vertex> vertices;
    std::vector<Mesh::Triangle> triangles;
};

// A place along a tube. Its paint holds from here to the next knot; the bones blend in between.
struct Knot {
    Vec3 center;
    float radius = 1;
    std::uint8_t bone = 0, paint = 0;
};

struct TubeStyle {
    int sides = 8;
    // Rings from one knot to the next.
    int steps = 1;
    // The ends: 1 is a half ball, less is flatter.
    float cap = 1;
    // Scales the cross-section along the model's axes.
    Vec3 squash{1, 1, 1};
};

// The unit ball, with its poles on y, put in its place.
Surface Ball(const Affine& place, int sides, int rings, std::uint8_t bone, std::uint8_t paint);
// A smooth, closed tube through two knots or more.
Surface Tube(const std::vector<Knot>& knots, const TubeStyle& style);

// Flat figures in the x-y plane, to be laid on a surface.
Surface Disc(Vec2 center, Vec2 radii, float degrees, int sides, int rings);
Surface Stroke(const std::vector<Vec2>& points, float width, int steps);

// Moves a flat figure along z onto the front of `host`, whose normals and bones it takes.
// Throws std::runtime_error when it overhangs.
void LayOn(Surface& figure, const Surface& host);

// `by` may turn and mirror, but not stretch.
Surface Moved(Surface surface, const Affine& by);

}  // namespace Shapes
