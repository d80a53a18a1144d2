/*
 * Blurs a bitmap on the processor by turning it into premultiplied floats, running a seven-tap
 * pass along the rows and another along the columns, and dividing the alpha out again. Two passes
 * give the same result as the square kernel with 14 reads a pixel instead of 49. Rounding to bytes
 * waits until the end, so the passes add no rounding steps of their own.
 */
#include "game/graphics/effects/PictureBlur.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw::PictureBlur {
namespace {

// The binomial weights of the seventh row, which is the 7-tap Gaussian.
constexpr std::array<float, 7> kWeights{1 / 64.f, 6 / 64.f, 15 / 64.f, 20 / 64.f, 15 / 64.f, 6 / 64.f, 1 / 64.f};
// Must stay half of the weight count, rounded down: taps -3 to 3 index weights 0 to 6.
constexpr int kRadius = 3;

struct Premultiplied {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

using Plane = std::vector<Premultiplied>;

/// One pass along rows (`step` 1) or columns (`step` the width); the picture's edge pixels stand for what lies beyond.
Plane pass(const Plane& source, int width, int height, bool alongRows) {
    Plane result(source.size());
    const int length = alongRows ? width : height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int position = alongRows ? x : y;
            Premultiplied sum;
            for (int tap = -kRadius; tap <= kRadius; ++tap) {
                // At position 0 the taps read 0, 0, 0, 0, 1, 2, 3, so the edge pixel gets 42/64 of
                // the weight and the sum stays 1.
                const int at = std::clamp(position + tap, 0, length - 1);
                const Premultiplied& pixel = source[alongRows ? y * width + at : at * width + x];
                const float weight = kWeights[tap + kRadius];
                sum.r += pixel.r * weight;
                sum.g += pixel.g * weight;
                sum.b += pixel.b * weight;
                sum.a += pixel.a * weight;
            }
            result[y * width + x] = sum;
        }
    }
    return result;
}

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value), 0.f, 255.f));
}

} // namespace

Bitmap gaussian7x7(const Bitmap& picture) {
    const int width = picture.width();
    const int height = picture.height();
    Plane plane;
    plane.reserve(picture.pixels().size());
    for (const Color32& pixel : picture.pixels()) {
        const float alpha = pixel.a / 255.f;
        // A lone opaque red pixel in a one-row picture of clear black keeps 20/64 of both red and
        // alpha, about 79.7 each; dividing by alpha restores red to 255, with alpha 80.
        plane.push_back({pixel.r * alpha, pixel.g * alpha, pixel.b * alpha, float(pixel.a)});
    }
    plane = pass(pass(plane, width, height, true), width, height, false);

    Bitmap result(width, height);
    for (std::size_t i = 0; i < plane.size(); ++i) {
        const Premultiplied& pixel = plane[i];
        const float alpha = pixel.a / 255.f;
        // Where no alpha reached the pixel there is no colour to restore, and a scale of 0 avoids
        // dividing by zero.
        const float scale = alpha > 0 ? 1 / alpha : 0;
        result.pixels()[i] = {channel(pixel.r * scale), channel(pixel.g * scale), channel(pixel.b * scale),
                              channel(pixel.a)};
    }
    return result;
}

} // namespace tw::PictureBlur
