// Points, rectangles and colours. Everywhere in the engine x grows to the right, y upward and z away from the
// viewer; angles are degrees, counter-clockwise about z.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Wraps into 0..length.
inline float Wrap(float value, float length) {
    // Rounding down brings negative values up as well: -30 with a length of 360 gives -30 + 360 =
    // 330. The clamp catches rounding that lands just outside, so the result can equal the length
    // itself. The length must be positive.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

// A t outside 0..1 goes past the ends: from 10 to 20 at 1.5 gives 25. It works for whatever type
// has +, - and a product with a float, such as the vectors and Color here.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies component by component, as Rect::At needs for its fractions; it is not a dot
    // product.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    // There is no range check: every index but 0 means y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // A zero vector stays zero instead of being divided by its length.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
    // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
    Vec2 Rotated(float degrees) const {
        const float c = std::cos(degrees * kDegreesToRadians), s = std::sin(degrees * kDegreesToRadians);
        return {x * c - y * s, x * s + y * c};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and then lies at z = 0.
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    // Every index other than 0 and 1 means z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    // The order matters, as swapping the operands flips the sign. The x axis crossed with the y
    // axis gives the z axis.
    constexpr Vec3 Cross(Vec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3{}; }
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
    static constexpr Insets Axes(float x, float y) { return {x, y, x, y}; }
    // How much Rect::Inset takes off the width and the height.
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr bool operator==(const Insets&) const = default;
};

// As y grows upward, min is the lower left corner and max the upper right. Nothing enforces that
// order: a rectangle whose corners are reversed counts as empty, and its size comes out negative.
struct Rect {
    Vec2 min, max;

    static constexpr Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    // The point at these fractions of the width and height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // Zero width or height is enough, so rectangles that merely touch have an empty intersection.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The lower and left edges belong to the rectangle, the upper and right ones do not, so a
    // point on an edge shared by two neighbours is in just one of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // The bottom inset raises min and the top one lowers max. Insets larger than the rectangle
    // reverse it: 6 from both sides of a width of 10 leaves 6..4, which is empty. Negative insets
    // enlarge it.
    constexpr Rect Inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
    // Rectangles that lie apart give a reversed result: 0..2 with 5..8 yields 5..2, a width of -3.
    // Check IsEmpty before using the size, since two negative sides multiply to a positive area.
    constexpr Rect Intersect(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Not premultiplied; opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Color::Hex(0x3a1f47)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shifts bind tighter than the masks. In the example above, red is 0x3a = 58, so 58 /
        // 255, about 0.23.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the alpha already there, where WithAlpha replaces it: 0.5 faded by 0.5 is 0.25.
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }

    // The arithmetic covers alpha too and does not clamp, so that the negative differences within
    // a Lerp survive until they are added back.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};
