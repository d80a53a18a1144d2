/*
 * Makes, combines and blends rotations, with GLM doing the quaternion arithmetic. The constructors
 * lead back to `angleAxis`, except `lookRotation`, which normally builds its result from three
 * perpendicular axes. Angles are degrees outside and radians towards GLM. `inverse` merely flips
 * the axis, so `angle` and what rests on it expect rotations of length 1.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace tw {

namespace {

glm::quat toGlm(Quat q) {
    // GLM's constructor takes w first, while `Quat` takes it last; swapping them here would
    // scramble the rotations.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 toGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

Quat fromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float toDegrees(float radians) {
    // Rounding must not turn an angle of 0 into one of 359.99999.
    constexpr float kNoise = 1e-4f;
    const float degrees = radians * math::kRadToDeg;
    // Negative angles wrap round: -90 becomes 270.
    return std::abs(degrees) < kNoise ? 0 : math::repeat(degrees, 360);
}

Vec3 anyPerpendicular(Vec3 direction) {
    // Crossing with an axis nearly parallel to the direction would give almost zero, so a steep
    // direction is crossed with right instead of up.
    return Vec3::cross(std::abs(direction.y) < 0.9f ? Vec3::up() : Vec3::right(), direction);
}

} // namespace

Quat Quat::euler(Vec3 degrees) {
    return angleAxis(degrees.y, Vec3::up()) * angleAxis(degrees.x, Vec3::right()) *
           angleAxis(degrees.z, Vec3::forward());
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.normalized();
    // A zero axis gives no rotation, as there is nothing to turn about.
    return unit == Vec3() ? Quat() : fromGlm(glm::angleAxis(degrees * math::kDegToRad, toGlm(unit)));
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    forward = forward.normalized();
    const Vec3 right = Vec3::cross(up, forward).normalized();
    // Right vanishes when forward is zero or parallel to up. Then up cannot settle the roll, and
    // the direct turn from z is used.
    if (right == Vec3()) {
        return fromTo(Vec3::forward(), forward);
    }
    return fromGlm(glm::quat_cast(glm::mat3(toGlm(right), toGlm(Vec3::cross(forward, right)), toGlm(forward))));
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    from = from.normalized();
    to = to.normalized();
    const Vec3 axis = Vec3::cross(from, to).normalized();
    // Opposite directions have no cross product, yet need a half turn, for which any perpendicular
    // axis will do.
    return angleAxis(Vec3::angle(from, to), axis == Vec3() ? anyPerpendicular(from) : axis);
}

Vec3 Quat::eulerAngles() const {
    constexpr float kVertical = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(toGlm(normalized()));
    const float sinPitch = -m[2][1];
    // Looking straight up or down, roll and yaw are one and the same turn: call it yaw.
    if (std::abs(sinPitch) > kVertical) {
        return {sinPitch > 0 ? 90.0f : 270.0f, toDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    // The arcsine keeps pitch within 90 degrees of level, so angles may return in another form:
    // `euler(120, 0, 0)` comes back as about (60, 180, 180), the same rotation.
    return {toDegrees(std::asin(sinPitch)), toDegrees(std::atan2(m[2][0], m[2][2])),
            toDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat Quat::normalized() const {
    return fromGlm(glm::normalize(toGlm(*this)));
}

Quat Quat::operator*(Quat q) const {
    return fromGlm(toGlm(*this) * toGlm(q));
}

Vec3 Quat::operator*(Vec3 v) const {
    const glm::vec3 turned = toGlm(*this) * toGlm(v);
    return {turned.x, turned.y, turned.z};
}

float Quat::angle(Quat a, Quat b) {
    const Quat turn = a.inverse() * b;
    // q and -q are the same rotation; the absolute w picks the shorter turn, so the result lies in
    // 0..180. The arctangent stays accurate for small angles, where an arccosine of w would not.
    return 2 * std::atan2(Vec3(turn.x, turn.y, turn.z).length(), std::abs(turn.w)) * math::kRadToDeg;
}

Quat Quat::lerp(Quat a, Quat b, float t) {
    t = math::clamp01(t);
    // The sign flips b when the two lie on opposite halves, or the blend would go the long way
    // round. Blending shortens the quaternion, hence the normalizing.
    return fromGlm(toGlm(a) * (1 - t) + toGlm(b) * (t * math::sign(dot(a, b)))).normalized();
}

Quat Quat::slerpUnclamped(Quat a, Quat b, float t) {
    return fromGlm(glm::slerp(toGlm(a), toGlm(b), t)).normalized();
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = angle(from, to);
    // A gap of 90 with a step of 30 gives t = 1/3. The test for 0 prevents a division by zero when
    // `maxDegrees` is negative.
    return gap <= maxDegrees || gap == 0 ? to : slerpUnclamped(from, to, maxDegrees / gap);
}

} // namespace tw
