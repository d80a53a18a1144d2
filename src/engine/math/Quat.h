#pragma once

#include "engine/math/Vec.h"

namespace tw {

/// A rotation; the default is none. A positive angle turns clockwise when seen from the tip of the axis, so
/// 90 degrees about y turn forward into right. `a * b` applies `b` first.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quat identity() { return {}; }
    /// Degrees about z (roll), then x (pitch), then y (yaw).
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3(x, y, z)); }
    static Quat angleAxis(float degrees, Vec3 axis);
    /// Turns z towards `forward`, keeping y as near to `up` as it can; no rotation for a zero direction.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat fromTo(Vec3 from, Vec3 to);

    /// Each angle in 0..360.
    Vec3 eulerAngles() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    Quat operator*(Quat q) const;
    Vec3 operator*(Vec3 v) const;
    Quat& operator*=(Quat q) { return *this = *this * q; }
    constexpr bool operator==(const Quat&) const = default;

    static constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float angle(Quat a, Quat b);
    /// Both take the shorter way round.
    static Quat lerp(Quat a, Quat b, float t);
    static Quat slerp(Quat a, Quat b, float t) { return slerpUnclamped(a, b, math::clamp01(t)); }
    static Quat slerpUnclamped(Quat a, Quat b, float t);
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
};

} // namespace tw
