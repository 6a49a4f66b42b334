/*
 * Composes a placement from a pose, inverts one, and finds the upright bounds of a placed
 * rectangle, working directly on the axis vectors.
 */
#include "engine/math/affine.h"

namespace {

// Turns axis `a` toward axis `b`.
void Turn(Vec3& a, Vec3& b, float degrees) {
    if (degrees == 0) return;
    const float c = std::cos(degrees * kDegreesToRadians), s = std::sin(degrees * kDegreesToRadians);
    // Kept apart because b still needs the old a.
    const Vec3 turned = a * c + b * s;
    b = b * c - a * s;
    a = turned;
}

}  // namespace

Affine Affine::FromPose(Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    Affine m;
    // Each turn acts on axes already turned, so turning about y first here makes it the last turn
    // that a point undergoes.
    Turn(m.z, m.x, eulerAngles.y);
    Turn(m.y, m.z, eulerAngles.x);
    Turn(m.x, m.y, eulerAngles.z);
    return {m.x * scale.x, m.y * scale.y, m.z * scale.z, position};
}

Affine Affine::Inverse() const {
    const float determinant = x.Dot(y.Cross(z));
    if (determinant == 0) return {{}, {}, {}, {}};
    // These are the rows of the inverse; the next line transposes them into axes.
    const Vec3 a = y.Cross(z) / determinant, b = z.Cross(x) / determinant, c = x.Cross(y) / determinant;
    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values add up each axis's reach: a 2 by 1 rectangle turned by 90 degrees becomes 1
    // wide and 2 high.
    const Vec2 size = rect.Size();
    return Rect::FromCenter(Point(rect.Center()).XY(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                        std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}
