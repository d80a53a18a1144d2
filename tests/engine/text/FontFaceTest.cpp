#include "engine/text/FontFace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

constexpr const char* kFonts = "/usr/share/fonts/truetype/";

struct Asked {
    char32_t character;
    float size;
    float phase;
    float outline;
};

// A face keeps each glyph's hinted and grown shape for the pen phases that follow: whatever it was asked before, a
// picture must be the one that a face asked for it alone draws.
TEST(FontFaceShapes, APictureIsTheSameWhateverTheFaceDrewBefore) {
    const std::vector<Asked> asked = {// The outline first, then the fill and other phases of the same glyph and size.
                                      {U'g', 22.5f, 0.25f, 1.5f},
                                      {U'g', 22.5f, 0.25f, 0},
                                      {U'g', 22.5f, 0.75f, 1.5f},
                                      {U'g', 22.5f, 0, 0},
                                      // The same glyph at a neighbouring size and at a wider outline.
                                      {U'g', 19.75f, 0.25f, 1.5f},
                                      {U'g', 22.5f, 0.5f, 3},
                                      {U'g', 19.75f, 0.5f, 0},
                                      // Curves and a counter, large and small.
                                      {U'Q', 57.3f, 0.5f, 3},
                                      {U'Q', 12, 0.75f, 1.5f},
                                      {U'&', 34, 0.25f, 0},
                                      {U'&', 34, 0.25f, 1.5f},
                                      // Once more, after the others.
                                      {U'g', 22.5f, 0.75f, 1.5f},
                                      {U'g', 22.5f, 0.25f, 0}};
    for (const char* file : {"open-sans/OpenSans-Semibold.ttf", "vollkorn/Vollkorn-Bold.ttf"}) {
        const std::string path = std::string(kFonts) + file;
        const FontFace shared(path);
        for (const Asked& one : asked) {
            SCOPED_TRACE(::testing::Message() << file << " " << char(one.character) << " " << one.size << " "
                                              << one.phase << " " << one.outline);
            const std::uint32_t glyph = shared.glyphOf(one.character);
            const GlyphRequest request{glyph, one.size, one.phase, one.outline};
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
