/*
 * Converts colours between text, floats and bytes. `parse` sends text with a leading # to the hex
 * reader and looks up the rest by exact, case-sensitive name. In the other direction `toHex` goes
 * through `toBytes`, so it shows the same rounding as a stored colour.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdio>

namespace tw {

namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::white()},        {"black", Color::black()},
    {"gray", Color::gray()},          {"grey", Color::gray()},
    {"clear", Color::clear()},        {"red", Color::red()},
    {"green", Color::green()},        {"blue", Color::blue()},
    {"yellow", Color::yellow()},      {"orange", Color::rgb(0xFF8000)},
    {"purple", Color::rgb(0xA020F0)}, {"navy", Color::rgb(0x10232F)},
    {"wood", Color::rgb(0x3B2717)},   {"parchment", Color::rgb(0xEAD9B0)},
    {"ink", Color::rgb(0x2A1D10)},    {"brass", Color::rgb(0xD9A441)},
    {"sea", Color::rgb(0x2FA7A0)},    {"go", Color::rgb(0x4E9F3D)},
    {"danger", Color::rgb(0xC2412D)},
};

std::optional<Color> parseHex(std::string_view digits) {
    // More than four digits means two per channel. The check below then lets through 3, 4, 6 or 8
    // digits; 5 digits, for example, match neither 6 nor 8.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    // Alpha starts at 1 for the forms that leave it out.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The parse must use up the whole channel: in "1G" it stops after the 1, and the colour is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Dividing by 15 makes one digit equal to its doubled form: 8 / 15 is the same as 0x88 /
        // 255.
        channels[i] = float(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::uint8_t toByte(float channel) {
    // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. The comparison is false for NaN,
    // which thus gives 0 and never reaches the cast.
    return channel > 0 ? static_cast<std::uint8_t>(math::clamp01(channel) * 255 + 0.5f) : 0;
}

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) {
        return parseHex(text.substr(1));
    }
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) {
            return color;
        }
    }
    return std::nullopt;
}

Color32 Color::toBytes() const {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

std::string Color::toHex() const {
    const Color32 bytes = toBytes();
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
    return text;
}

} // namespace tw
