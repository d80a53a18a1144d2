/*
 * Small value types for vectors of two, three and four floats, whose plain operators work
 * component by component and return new values. Compound assignments go through those operators,
 * and lerp through lerpUnclamped, so each rule stands in one place. Members that are only declared
 * here have their bodies in Vec.cpp.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace tw {

/// A point or direction in the plane: x to the right, y up. Comparison is exact.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static constexpr Vec2 zero() { return {}; }
    static constexpr Vec2 one() { return {1, 1}; }
    static constexpr Vec2 right() { return {1, 0}; }
    static constexpr Vec2 up() { return {0, 1}; }

    /// Axis 0 is x, axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    // An axis other than 0 gives y; there is no range check.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    // A zero in `v` gives infinity or NaN on that axis rather than an error.
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 normalized() const;

    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z of the spatial cross product: right() with up() gives 1 * 1 - 0 * 0 = 1, so a positive
    // result means `b` is counter-clockwise of `a`.
    static constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // Works per axis, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vec2 min(Vec2 a, Vec2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vec2 max(Vec2 a, Vec2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // A `t` outside 0..1 goes on past the ends: between 0 and 10, 1.5 gives 15.
    static constexpr Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }
    // Degrees from 0 to 180, whichever way round; 0 when either vector is zero.
    static float angle(Vec2 a, Vec2 b);
    /// Positive when `b` lies counter-clockwise of `a`.
    static float signedAngle(Vec2 a, Vec2 b);
    static Vec2 clampLength(Vec2 v, float maxLength);
    // Lands exactly on the target once it is within `maxStep`, so repeated calls end there without
    // jitter.
    static Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep);
    // `velocity` is read and written: the caller keeps it between steps and starts it at zero for
    // something at rest.
    static Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = math::kInfinity);
};

/// A point or direction in the left-handed world: x to the right, y up, z forward. Comparison is exact.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, since a Vec2 may also hold x and z, and a silent conversion would put that z into
    // y.
    constexpr explicit Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vec3 zero() { return {}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    constexpr Vec2 xy() const { return {x, y}; }
    // The place on the ground plan: the result's y holds z, and the height is lost.
    constexpr Vec2 xz() const { return {x, z}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    // An axis other than 0 or 1 gives z; there is no range check.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec3 normalized() const;

    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // up() with forward() gives right(), as x is 1 * 1 - 0 * 0 = 1. Swapping the arguments flips
    // the sign, and parallel vectors give zero.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static Vec3 min(Vec3 a, Vec3 b);
    static Vec3 max(Vec3 a, Vec3 b);
    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }
    static float angle(Vec3 a, Vec3 b);
    // The angle takes the sign of the cross product along `axis`; only the side `axis` points to
    // matters, not its length.
    static float signedAngle(Vec3 a, Vec3 b, Vec3 axis);
    // `onto` need not have unit length; a zero one gives zero, so projectOnPlane then returns `v`
    // unchanged.
    static Vec3 project(Vec3 v, Vec3 onto);
    static Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - project(v, normal); }
    // `normal` must have unit length, or the result is wrongly scaled. (1, -1, 0) against up() has
    // a dot of -1, so 2 * up() is added, giving (1, 1, 0).
    static constexpr Vec3 reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * dot(v, normal)); }
    static Vec3 clampLength(Vec3 v, float maxLength);
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
    /// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
    static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = math::kInfinity);
};

/// Four numbers: a homogeneous point, a shader value, the borders of a sprite.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // By the usual convention `w` is 1 for a point, which a matrix can shift, and 0 for a
    // direction, which it cannot.
    constexpr Vec4(Vec3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    constexpr Vec2 xy() const { return {x, y}; }
    // Drops w without dividing by it, so a projected point needs that division first.
    constexpr Vec3 xyz() const { return {x, y, z}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vec4&) const = default;

    static constexpr float dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vec4 lerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
    static constexpr Vec4 lerp(Vec4 a, Vec4 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }
};

} // namespace tw
