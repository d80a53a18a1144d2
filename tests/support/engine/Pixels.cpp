/*
 * Measures pictures so that tests can compare them by numbers instead of exact images. Channels
 * are read as 0 to 255; averages and differences are scaled to 0 to 1, while sharpness stays in
 * squared channel steps. Alpha plays no part in any comparison or sum.
 */
#include "support/engine/Pixels.h"

namespace tw::pixels {

Color at(const Bitmap& picture, float x, float y) {
    // Fractions are cut to whole pixels: 0.5 of a width of 200 is column 100. Both must stay below
    // 1, which would give the column or row after the last.
    return picture.at(static_cast<int>(x * picture.width()), static_cast<int>(y * picture.height()));
}

testing::AssertionResult isNear(Color actual, Color expected, float tolerance) {
    const Color error = actual - expected;
    // The worst channel decides, so a strong error in one is not averaged away.
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the colour is #" << actual.toHex() << ", not #" << expected.toHex();
}

Color average(const Bitmap& picture) {
    double sums[3] = {};
    for (const Color32& pixel : picture.pixels()) {
        sums[0] += pixel.r;
        sums[1] += pixel.g;
        sums[2] += pixel.b;
    }
    const double whole = 255.0 * picture.pixels().size();
    return Color(sums[0] / whole, sums[1] / whole, sums[2] / whole);
}

float brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

float difference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Color32 one = a.pixels()[i];
        // `at` throws if the second picture has fewer pixels; extra ones in it are ignored.
        const Color32 other = b.pixels().at(i);
        sum += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
    }
    return static_cast<float>(sum / (3 * 255.0 * a.pixels().size()));
}

float sharpness(const Bitmap& picture) {
    const std::vector<Color32>& all = picture.pixels();
    double sum = 0;
    // Starts in the second row, since the first has no row before it.
    for (std::size_t i = picture.width(); i < all.size(); ++i) {
        const int up = all[i].g - all[i - picture.width()].g;
        // The first pixel of a row has no left neighbour; index i - 1 would be the end of the row
        // before.
        const int across = i % picture.width() == 0 ? 0 : all[i].g - all[i - 1].g;
        sum += up * up + across * across;
    }
    return static_cast<float>(sum / all.size());
}

} // namespace tw::pixels
