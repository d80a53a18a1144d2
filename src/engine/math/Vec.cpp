/*
 * Does the vector work that needs roots, angles or damping, for two and three numbers. The flat
 * versions lift their arguments to z = 0, call the spatial ones and drop z again, so a change to
 * the latter alters both. No state is kept: smoothDamp hands its velocity back to the caller, who
 * must pass it in again at the next step.
 */
#include "engine/math/Vec.h"

#include <algorithm>

namespace tw {

namespace {
constexpr float kShortestDirection = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;
} // namespace

Vec2 Vec2::normalized() const {
    return Vec3(*this).normalized().xy();
}

float Vec2::angle(Vec2 a, Vec2 b) {
    return std::abs(signedAngle(a, b));
}

float Vec2::signedAngle(Vec2 a, Vec2 b) {
    return Vec3::signedAngle(Vec3(a), Vec3(b), Vec3::forward());
}

Vec2 Vec2::clampLength(Vec2 v, float maxLength) {
    return Vec3::clampLength(Vec3(v), maxLength).xy();
}

Vec2 Vec2::moveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Vec3::moveTowards(Vec3(current), Vec3(target), maxStep).xy();
}

Vec2 Vec2::smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 speed(velocity);
    const Vec3 next = Vec3::smoothDamp(Vec3(current), Vec3(target), speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.xy();
    return next.xy();
}

Vec3 Vec3::normalized() const {
    const float size = length();
    return size > kShortestDirection ? *this / size : Vec3();
}

Vec3 Vec3::min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec3 Vec3::max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vec3::angle(Vec3 a, Vec3 b) {
    if (a.lengthSquared() == 0 || b.lengthSquared() == 0) {
        return 0;
    }
    // The arctangent stays accurate near 0 and 180 degrees, where an arccosine would lose digits,
    // and needs no unit vectors.
    return std::atan2(cross(a, b).length(), dot(a, b)) * math::kRadToDeg;
}

float Vec3::signedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    // sign(0) is 1, so vectors that point opposite ways give 180, not 0.
    return angle(a, b) * math::sign(dot(axis, cross(a, b)));
}

Vec3 Vec3::project(Vec3 v, Vec3 onto) {
    const Vec3 direction = onto.normalized();
    return direction * dot(v, direction);
}

Vec3 Vec3::clampLength(Vec3 v, float maxLength) {
    const float size = v.length();
    // The second test avoids dividing by zero when a zero vector meets a negative limit.
    return size > maxLength && size > 0 ? v * (maxLength / size) : v;
}

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float gap = distance(current, target);
    return gap <= maxStep || gap == 0 ? target : current + (target - current) * (maxStep / gap);
}

Vec3 Vec3::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) {
        return current;
    }
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Capping the gap caps the speed: the spring pulls towards current - offset, which may lie
    // short of the target.
    const Vec3 offset = clampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;
    // A positive product means the step went past the target, so it ends there with no speed left.
    if (dot(target - current, next - target) > 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return next;
}

} // namespace tw
