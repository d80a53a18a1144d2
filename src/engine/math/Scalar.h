#pragma once

#include <cmath>
#include <limits>

/// Interpolation, angles and damping on single numbers. Angles are in degrees throughout the engine.
namespace tw::math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// 1 for zero too.
constexpr float sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float lerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float lerp(float from, float to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Equal but for rounding.
bool approximately(float a, float b);
float smoothStep(float from, float to, float t);
float moveTowards(float current, float target, float maxStep);
/// Wraps `value` into 0..length, negative values too.
float repeat(float value, float length);
float pingPong(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

/// Smooth gradient noise, from about 0 to 1.
float perlinNoise(float x, float y);

} // namespace tw::math
