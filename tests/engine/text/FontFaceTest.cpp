#include "engine/text/FontFace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

constexpr const char* kFonts = "/usr/share/fonts/truetype/";

// A face keeps each glyph's hinted and grown shape for the pen phases that follow: whatever it was asked before, a
// picture must be the one that a face asked for it alone draws. Each glyph and size is asked with an outline first,
// then without and with a wider one, at several phases; neighbouring sizes follow, and the whole round comes twice.
TEST(FontFaceShapes, APictureIsTheSameWhateverTheFaceDrewBefore) {
    // Each request with the character whose glyph it asks for, which differs between the faces.
    std::vector<std::pair<char32_t, GlyphRequest>> asked;
    for (int round = 0; round < 2; ++round) {
        // Descender, curves with a counter, and crossing strokes.
        for (const char32_t character : {U'g', U'Q', U'&'}) {
            for (const float size : {22.5f, 19.75f, 57.3f, 12.0f}) {
                for (const float outline : {1.5f, 0.0f, 3.0f}) {
                    for (const float phase : {0.25f, 0.75f, 0.0f}) {
                        asked.emplace_back(character, GlyphRequest{0, size, phase, outline});
                    }
                }
            }
        }
    }
    for (const char* file : {"open-sans/OpenSans-Semibold.ttf", "vollkorn/Vollkorn-Bold.ttf"}) {
        const std::string path = std::string(kFonts) + file;
        const FontFace shared(path);
        for (auto [character, request] : asked) {
            request.glyph = shared.glyphOf(character);
            SCOPED_TRACE(::testing::Message() << file << " " << char(character) << " " << request.size << " "
                                              << request.phase << " " << request.outline);
            const GlyphBitmap drawn = shared.rasterize(request);
            const GlyphBitmap alone = FontFace(path).rasterize(request);
            ASSERT_GT(drawn.width, 0);
            EXPECT_EQ(drawn.width, alone.width);
            EXPECT_EQ(drawn.height, alone.height);
            EXPECT_EQ(drawn.left, alone.left);
            EXPECT_EQ(drawn.top, alone.top);
            EXPECT_TRUE(drawn.rgba == alone.rgba);
        }
    }
}

// The pen phase moves a glyph within its pixels and the outline grows it: neither may leak into the other's picture.
TEST(FontFaceShapes, PhaseAndOutlineEachChangeThePicture) {
    const FontFace face(std::string(kFonts) + "open-sans/OpenSans-Semibold.ttf");
    const std::uint32_t glyph = face.glyphOf(U'o');
    const GlyphBitmap fill = face.rasterize({glyph, 22.5f, 0, 0});
    const GlyphBitmap grown = face.rasterize({glyph, 22.5f, 0, 1.5f});
    const GlyphBitmap moved = face.rasterize({glyph, 22.5f, 0.5f, 0});
    EXPECT_GT(grown.width, fill.width);
    EXPECT_GT(grown.height, fill.height);
    EXPECT_FALSE(moved.rgba == fill.rgba);
    EXPECT_TRUE(face.rasterize({glyph, 22.5f, 0, 0}).rgba == fill.rgba) << "the shape moved back after the phase";
}

} // namespace
} // namespace tw
