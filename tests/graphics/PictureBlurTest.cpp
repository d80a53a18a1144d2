#include "game/graphics/effects/PictureBlur.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(PictureBlur, ALonePixelSpreadsOverSevenBySevenAndKeepsItsColour) {
    Bitmap picture(9, 9);
    picture.at(4, 4) = {200, 40, 10, 255};
    const Bitmap soft = PictureBlur::gaussian7x7(picture);
    // The centre keeps (20/64)^2 of the alpha, a side neighbour 20*15/64^2, and nothing reaches four pixels away.
    EXPECT_EQ(soft.at(4, 4).a, 25);
    EXPECT_EQ(soft.at(5, 4).a, 19);
    EXPECT_EQ(soft.at(4, 7).a, 1);
    EXPECT_EQ(soft.at(0, 4).a, 0);
    EXPECT_EQ(soft.at(8, 8).a, 0);
    int alpha = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const Color32 pixel = soft.at(x, y);
            alpha += pixel.a;
            if (pixel.a > 0) {
                // Weighed by alpha, the transparent surroundings darken nothing.
                EXPECT_EQ(pixel, (Color32{200, 40, 10, pixel.a})) << x << ", " << y;
            }
        }
    }
    EXPECT_NEAR(alpha, 255, 12);
}

TEST(PictureBlur, AnEvenPictureStaysAsItWasUpToItsEdges) {
    const Bitmap picture(5, 3, {30, 120, 90, 255});
    const Bitmap soft = PictureBlur::gaussian7x7(picture);
    ASSERT_EQ(soft.width(), 5);
    ASSERT_EQ(soft.height(), 3);
    EXPECT_EQ(soft.pixels(), picture.pixels());
}

} // namespace
} // namespace tw
