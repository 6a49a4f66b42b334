#pragma once

#include "engine/math/vector.h"

// A placement in space: where the three axes and the origin end up.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    // Scales, then turns about z, x and y in that order, then moves. A positive turn about y takes the z axis to
    // the x axis.
    static Affine FromPose(Vec3 position, Vec3 eulerAngles, Vec3 scale);

    constexpr Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
    // First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }

    // A placement that flattens space has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const;
    // The upright rectangle around the placed one.
    Rect Bounds(const Rect& rect) const;
};
