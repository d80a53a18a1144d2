#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// A colour as a texture or a vertex stores it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

/// An sRGB colour with straight alpha, each channel from 0 to 1. The default is white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0}; }
    static constexpr Color green() { return {0, 1, 0}; }
    static constexpr Color blue() { return {0, 0, 1}; }
    static constexpr Color yellow() { return {1, 1, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
    }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", a basic name ("white") or one of the palette ("brass").
    static std::optional<Color> parse(std::string_view text);

    Color32 toBytes() const;
    /// "RRGGBBAA".
    std::string toHex() const;
    constexpr Vec4 toVec4() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color lerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color lerp(Color from, Color to, float t) { return lerpUnclamped(from, to, math::clamp01(t)); }
};

} // namespace tw
