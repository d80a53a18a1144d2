#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

/// Which picture of a glyph is wanted. Lengths are in pixels.
struct GlyphRequest {
    std::uint32_t glyph = 0;
    float size = 0;
    /// How far right of a pixel boundary the pen stands, 0 to 1. Small text is spaced unevenly without it.
    float phase = 0;
    /// When above 0, the glyph is grown by this much on every side.
    float outline = 0;
};

/// A glyph as premultiplied RGBA, top row first. `left` and `top` lead from the pen to the top left corner.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> rgba;
};

/// One font file. Its metrics are unhinted and in ems, so a text wraps alike at every resolution.
class FontFace {
public:
    /// Opens the file once and keeps it for the life of the process. Throws when it is no font.
    static FontFace& open(const std::string& path);

    explicit FontFace(const std::string& path);
    ~FontFace();

    /// 0 when the face lacks the character.
    std::uint32_t glyphOf(char32_t character) const;
    float advance(std::uint32_t glyph) const;
    float kerning(std::uint32_t left, std::uint32_t right) const;
    /// Whether the glyphs are pictures with colours of their own (emoji).
    bool isColored() const;
    GlyphBitmap rasterize(const GlyphRequest& request) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace tw
