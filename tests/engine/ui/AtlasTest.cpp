#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "engine/ui/draw/UiAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tw {
namespace {

// On its page a glyph is its picture, bottom row first, inside a clear margin of one texel, and a gutter round that,
// which filtering reads instead of a neighbour: clear too. Its place from the pen takes in the margin.
TEST(AtlasGlyphs, AGlyphLiesOnItsPageInAClearMarginAndGutter) {
    UiAtlas::instance().clear();
    const FontFace& face = FontFace::open("/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf");
    for (const GlyphRequest request :
         {GlyphRequest{face.glyphOf(U'g'), 22.5f, 0.25f, 0}, GlyphRequest{face.glyphOf(U'g'), 22.5f, 0.25f, 1.5f},
          GlyphRequest{face.glyphOf(U'W'), 57.3f, 0.75f, 3}}) {
        SCOPED_TRACE(::testing::Message() << request.size << " " << request.outline);
        const GlyphBitmap picture = face.rasterize(request);
        const AtlasGlyph& placed = UiAtlas::instance().glyph(face, request);
        ASSERT_GT(picture.width, 0);
        EXPECT_EQ(placed.pixels, Rect(float(picture.left - 1), float(picture.top - picture.height - 1),
                                      float(picture.width + 2), float(picture.height + 2)));
        const Bitmap& page = placed.region.texture->bitmap();
        const int left = int(std::lround(placed.region.uv.x * float(page.width()))) - 1;
        const int bottom = int(std::lround(placed.region.uv.y * float(page.height()))) - 1;
        EXPECT_EQ(int(std::lround(placed.region.uv.width * float(page.width()))), picture.width + 2);
        EXPECT_EQ(int(std::lround(placed.region.uv.height * float(page.height()))), picture.height + 2);
        int wrong = 0;
        for (int y = 0; y < picture.height + 4; ++y) {
            for (int x = 0; x < picture.width + 4; ++x) {
                const int column = x - 2;
                const int row = picture.height + 1 - y;
                Color32 expected{0, 0, 0, 0};
                if (column >= 0 && column < picture.width && row >= 0 && row < picture.height) {
                    const std::uint8_t* texel = &picture.rgba[(std::size_t(row) * picture.width + column) * 4];
                    expected = {texel[0], texel[1], texel[2], texel[3]};
                }
                wrong += page.at(left + x, bottom + y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace tw
