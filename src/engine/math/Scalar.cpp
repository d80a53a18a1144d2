/*
 * Supplies scalar helpers for easing, wrapping and angles in degrees. Wrapping rests on `repeat`,
 * which `pingPong` and `deltaAngle` build on, and the angle versions reduce to the plain ones
 * through `deltaAngle`. Damping is handed to the vector version.
 */
#include "engine/math/Scalar.h"

#include "engine/math/Vec.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace tw::math {

bool approximately(float a, float b) {
    constexpr float kTolerance = 1e-6f;
    const float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values: 1000000 and 1000000.5 count as equal, while 0 and 1e-9
    // do not.
    return std::abs(a - b) <= std::max(kTolerance * scale, std::numeric_limits<float>::min());
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + sign(target - current) * maxStep;
}

float repeat(float value, float length) {
    // Flooring makes negative values wrap upwards: -30 in 360 gives 330. The clamp catches
    // rounding that would step outside the range.
    return length <= 0 ? 0 : clamp(value - std::floor(value / length) * length, 0, length);
}

float pingPong(float value, float length) {
    // For value 5 and length 3, `repeat` gives 5 of 6, and 3 - |5 - 3| = 1, on the way back down.
    return length - std::abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to) {
    const float delta = repeat(to - from, 360);
    // Picks the shorter way: from 350 to 10 is 20, from 10 to 350 is -20. An exact half turn is
    // 180.
    return delta > 180 ? delta - 360 : delta;
}

float lerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + deltaAngle(from, to) * clamp01(t);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 speed{velocity, 0, 0};
    const Vec3 next = Vec3::smoothDamp({current, 0, 0}, {target, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Restates the target as the nearest equivalent angle, so that the damping does not swing the
    // long way round.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float perlinNoise(float x, float y) {
    // Moves noise centred on 0 to be centred on 0.5, which is also its value at whole-number
    // coordinates.
    return glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f;
}

} // namespace tw::math
