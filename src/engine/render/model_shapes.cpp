/*
 * Builds the surfaces that models are made of. Ball and Tube describe themselves as a row of
 * elliptical rings, which Loft covers with triangles. Disc and Stroke make flat figures in the x-y
 * plane, which LayOn then drops onto the front of another surface, taking over its normals and
 * bones. Moved turns or mirrors a finished surface. Nothing is kept between calls.
 */
#include "engine/render/model_shapes.h"

#include <optional>
#include <stdexcept>

namespace Shapes {
namespace {

// A cross-section: the ellipse center + u cos + v sin, where u x v points along the shape.
struct Ring {
    Vec3 center, u, v;
    std::array<std::uint8_t, 2> bones{};
    float blend = 0;
    // Of the band between this ring and the next.
    std::uint8_t paint = 0;

    Vec3 At(float angle) const { return center + u * std::cos(angle) + v * std::sin(angle); }
};

float Turn(int step, int steps) {
    return 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
}

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

void AddTriangle(Surface& surface, int a, int b, int c) {
    surface.triangles.push_back(
        {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(c)});
}

// Skins the rings, of which the first and the last are points.
Surface Loft(const std::vector<Ring>& rings, int sides) {
    // Needs at least three rings, the two end points and one between. A ball of 8 sides and 4
    // rings in one paint gets 1 + 3 * 8 + 1 = 26 vertices and 8 + 16 + 16 + 8 = 48 triangles.
    Surface surface;
    const size_t last = rings.size() - 1;
    const auto addRing = [&](size_t index, std::uint8_t paint) {
        const Ring& ring = rings[index];
        const int first = static_cast<int>(surface.vertices.size());
        if (index == 0 || index == last) {
            // An end point has no width to take a direction from, so its neighbour's ellipse gives
            // the axis; at the first end it is reversed to point outward.
            const Ring& next = rings[index == 0 ? 1 : last - 1];
            const Vec3 axis = next.u.Cross(next.v).Normalized();
            surface.vertices.push_back({ring.center, index == 0 ? -axis : axis, ring.bones, ring.blend, paint});
            return first;
        }
        for (int side = 0; side < sides; ++side) {
            const float angle = Turn(side, sides);
            const Vec3 point = ring.At(angle);
            // The direction in which the ellipse runs at this angle. Crossed with the direction
            // along the shape it points outward: with u on x, v on y and the shape along z, angle
            // 0 gives y x z = x.
            const Vec3 around = ring.v * std::cos(angle) - ring.u * std::sin(angle);
            const Vec3 along =
                (rings[index + 1].At(angle) - point).Normalized() + (point - rings[index - 1].At(angle)).Normalized();
            surface.vertices.push_back({point, around.Cross(along).Normalized(), ring.bones, ring.blend, paint});
        }
        return first;
    };

    int from = 0;
    for (size_t band = 0; band < last; ++band) {
        // A change of paint needs vertices of its own, or the colours would run.
        if (band == 0 || rings[band].paint != rings[band - 1].paint) from = addRing(band, rings[band].paint);
        // The far ring takes the paint of this band, not its own; if the next band differs, that
        // ring is added a second time.
        const int to = addRing(band + 1, rings[band].paint);
        for (int side = 0; side < sides; ++side) {
            // The last side joins up with side 0 again.
            const int next = (side + 1) % sides;
            if (band == 0) {
                AddTriangle(surface, from, to + next, to + side);
            } else if (band + 1 == last) {
                AddTriangle(surface, from + side, from + next, to);
            } else {
                AddTriangle(surface, from + side, from + next, to + next);
                AddTriangle(surface, from + side, to + next, to + side);
            }
        }
        from = to;
    }
    return surface;
}

// The Catmull-Rom curve through `at(0)` to `at(count - 1)`, at `t` of the way from `index` to the next.
template <class At>
auto Spline(int count, int index, float t, At at) {
    // Needs two points at least. Beyond either end a point is made up by going straight on, so two
    // points give a straight line: from 0 to 10, the outer ones are -10 and 20, and t = 0.5 gives
    // 5.
    const auto b = at(index), c = at(index + 1);
    const auto a = index > 0 ? at(index - 1) : b * 2 - c;
    const auto d = index + 2 < count ? at(index + 2) : c * 2 - b;
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

// The weights of a triangle's corners at a point of the x-y plane, when it faces +z and covers the point.
std::optional<Vec3> Cover(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    const auto area = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float whole = area(a, b, c);
    // Zero or less means that the triangle faces away or is seen edge on. This also keeps the
    // division below from dividing by zero.
    if (whole <= 0) return std::nullopt;
    // Each corner weighs as much as the triangle opposite it. For (0, 0), (4, 0), (0, 4) and the
    // point (1, 1) the areas are 8, 4 and 4 of 16: weights 0.5, 0.25 and 0.25.
    const Vec3 weights = Vec3{area(point, b, c), area(a, point, c), area(a, b, point)} / whole;
    // The small allowance keeps a point on a shared edge from being missed by both triangles
    // through rounding.
    if (std::min({weights.x, weights.y, weights.z}) < -1e-3f) return std::nullopt;
    return weights;
}

}  // namespace

Surface Ball(const Affine& place, int sides, int rings, std::uint8_t bone, std::uint8_t paint) {
    std::vector<Ring> sections;
    // Runs from the bottom to the top: 4 rings put y at -1, -0.71, 0, 0.71 and 1 before `place` is
    // applied. The minus on z makes u x v point up, as Loft expects.
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = kPi * Fraction(ring, rings), radius = std::sin(angle);
        sections.push_back(
            {place.Point({0, -std::cos(angle), 0}), place.x * radius, place.z * -radius, {bone, bone}, 0, paint});
    }
    return Loft(sections, sides);
}

Surface Tube(const std::vector<Knot>& knots, const TubeStyle& style) {
    const int count = static_cast<int>(knots.size());
    const auto centerAt = [&](int index, float t) {
        return Spline(count, index, t, [&](int i) { return knots[i].center; });
    };

    std::vector<Ring> middle;
    std::vector<Vec3> reach;
    Vec3 across{1, 0, 0};
    for (int step = 0; step <= (count - 1) * style.steps; ++step) {
        // The last step belongs to the gap before it, at t = 1, as there is no knot after the
        // last. With 3 knots and 2 steps, step 4 becomes index 1, t = 1.
        const int index = std::min(step / style.steps, count - 2);
        const float t = Fraction(step - index * style.steps, style.steps);
        const Knot &from = knots[index], &to = knots[index + 1];
        // Measured a little to both sides of the ring. At the ends this reaches just past the
        // curve, where the formula still holds.
        const Vec3 along = (centerAt(index, t + 0.01f) - centerAt(index, t - 0.01f)).Normalized();
        const float radius = Spline(count, index, t, [&](int i) { return knots[i].radius; });
        // Each ring keeps the bearing of the one before, so that the tube does not twist.
        if (std::abs(across.Dot(along)) > 0.99f) across = {0, 1, 0};
        across = (across - along * across.Dot(along)).Normalized();
        middle.push_back({centerAt(index, t),
                          across * style.squash * radius,
                          along.Cross(across) * style.squash * radius,
                          {from.bone, to.bone},
                          t,
                          t < 1 ? from.paint : to.paint});
        // How far the cap sticks out: "cap" 1 makes it round, 0 flat.
        reach.push_back(along * (radius * style.cap));
    }

    const int capRings = 2 * style.steps;
    const auto capRing = [&](Ring ring, Vec3 outward, int step) {
        // A quarter circle: with 2 cap rings the angles are 45 and 90 degrees, and at 90 the ring
        // has shrunk to the point that Loft needs at each end.
        const float angle = kPi / 2 * Fraction(step, capRings);
        ring.center += outward * std::sin(angle);
        ring.u = ring.u * std::cos(angle);
        ring.v = ring.v * std::cos(angle);
        return ring;
    };
    std::vector<Ring> rings;
    // Counts down to run from the tip towards the tube. Step 0 is left out in both caps, since it
    // would repeat the tube's own end ring.
    for (int step = capRings; step > 0; --step) rings.push_back(capRing(middle.front(), -reach.front(), step));
    rings.insert(rings.end(), middle.begin(), middle.end());
    for (int step = 1; step <= capRings; ++step) rings.push_back(capRing(middle.back(), reach.back(), step));
    return Loft(rings, style.sides);
}

Surface Disc(Vec2 center, Vec2 radii, float degrees, int sides, int rings) {
    Surface disc;
    disc.vertices.push_back({center});
    for (int ring = 1; ring <= rings; ++ring) {
        const int first = static_cast<int>(disc.vertices.size()), inner = first - sides;
        for (int side = 0; side < sides; ++side) {
            const Vec2 rim = Vec2{std::cos(Turn(side, sides)), std::sin(Turn(side, sides))} * radii;
            disc.vertices.push_back({center + rim.Rotated(degrees) * Fraction(ring, rings)});
            disc.vertices.back().edge = Fraction(ring, rings);
            // Leads back to vertex 0, the middle: with 8 sides, side 3 of ring 2 is vertex 9 + 3 =
            // 12 and gets -12.
            disc.vertices.back().across = static_cast<std::int16_t>(-first - side);
            const int next = (side + 1) % sides;
            // The innermost ring meets the middle in one triangle a side; rings further out need
            // the second one below.
            AddTriangle(disc, ring == 1 ? 0 : inner + side, first + side, first + next);
            if (ring > 1) AddTriangle(disc, inner + side, first + next, inner + next);
        }
    }
    return disc;
}

Surface Stroke(const std::vector<Vec2>& points, float width, int steps) {
    const int count = static_cast<int>(points.size());
    const auto pointAt = [&](int index, float t) { return Spline(count, index, t, [&](int i) { return points[i]; }); };
    Surface stroke;
    for (int step = 0; step <= (count - 1) * steps; ++step) {
        const int index = std::min(step / steps, count - 2);
        const float t = Fraction(step - index * steps, steps);
        const Vec2 left = (pointAt(index, t + 0.01f) - pointAt(index, t - 0.01f)).Normalized().Rotated(90) * width / 2;
        stroke.vertices.push_back({pointAt(index, t) + left});
        stroke.vertices.back().edge = 1;
        // The right-hand vertex follows directly. That one keeps 0, as it comes second.
        stroke.vertices.back().across = 1;
        stroke.vertices.push_back({pointAt(index, t) - left});
        stroke.vertices.back().edge = -1;
        if (step == 0) continue;
        // Step 1 joins vertices 0 and 1 to 2 and 3, as triangles 0 1 3 and 0 3 2, which face +z.
        AddTriangle(stroke, 2 * step - 2, 2 * step - 1, 2 * step + 1);
        AddTriangle(stroke, 2 * step - 2, 2 * step + 1, 2 * step);
    }
    return stroke;
}

// Tries every triangle of the host for each vertex and keeps the hit with the largest z, the
// surface seen from the front. The figure's own z is ignored.
void LayOn(Surface& figure, const Surface& host) {
    for (Mesh::Vertex& vertex : figure.vertices) {
        bool landed = false;
        for (const Mesh::Triangle& triangle : host.triangles) {
            const auto &a = host.vertices[triangle[0]], &b = host.vertices[triangle[1]],
                       &c = host.vertices[triangle[2]];
            const auto weights = Cover(a.position.XY(), b.position.XY(), c.position.XY(), vertex.position.XY());
            if (!weights) continue;
            const float z = weights->Dot({a.position.z, b.position.z, c.position.z});
            // The first hit counts even when it lies below the z that the vertex came with.
            if (landed && z <= vertex.position.z) continue;
            landed = true;
            vertex.position.z = z;
            vertex.normal = (a.normal * weights->x + b.normal * weights->y + c.normal * weights->z).Normalized();
            // Bone numbers cannot be averaged like normals, so the corner with the largest weight
            // gives its bones and blend together.
            const auto& nearest = weights->x >= std::max(weights->y, weights->z) ? a : weights->y >= weights->z ? b : c;
            vertex.bones = nearest.bones;
            vertex.blend = nearest.blend;
        }
        // Each vertex has to lie over the host, so a mark that sticks out at one corner is refused
        // as a whole.
        if (!landed) throw std::runtime_error("the mark overhangs its shape");
    }
}

Surface Moved(Surface surface, const Affine& by) {
    for (Mesh::Vertex& vertex : surface.vertices) {
        vertex.position = by.Point(vertex.position);
        // Right for turns and mirrors. An uneven scale would tilt the normals and change their
        // length.
        vertex.normal = by.Direction(vertex.normal);
    }
    // A negative product means that the move mirrors. That reverses the triangles, and swapping
    // two corners makes them face outward again; half a turn, with x and z both negated, needs no
    // swap.
    if (by.x.Cross(by.y).Dot(by.z) < 0) {
        for (Mesh::Triangle& triangle : surface.triangles) std::swap(triangle[1], triangle[2]);
    }
    return surface;
}

}  // namespace Shapes
