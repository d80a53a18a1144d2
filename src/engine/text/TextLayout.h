#pragma once

#include "engine/math/Vec.h"
#include "engine/text/Alignment.h"
#include "engine/text/RichText.h"

namespace tw {

class Font;
class FontFace;

enum class LetterCase { Normal, AllCaps, SmallCaps };
TW_ENUM(LetterCase);

/// The room that a text is set in.
struct TextBox {
    Vec2 size;
    Alignment alignment = Alignment::TopLeft;
    bool wrap = true;
    /// Ends the text with an ellipsis where it would leave the box.
    bool ellipsis = false;
    /// A factor on all font sizes.
    float scale = 1;
};

/// One character of a set text. `pen` is on the baseline, measured from the box's top left corner with y down.
struct PlacedGlyph {
    /// None for blanks and other characters that draw nothing.
    const FontFace* face = nullptr;
    std::uint32_t glyph = 0;
    Vec2 pen;
    float advance = 0;
    TextSpanStyle style;
};

struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    int lineCount = 0;
    /// Whether a word too long for the box's width was cut in two, where no line may break.
    bool cutsWord = false;
    /// Whether an ellipsis stands for what did not fit.
    bool shortened = false;
};

/// Turns a text into glyphs once, then measures and sets them in any box: line breaks, best fit and ellipsis.
class TextLayout {
public:
    /// Every font shares one line box, in ems, so that fallback glyphs and a change of font move nothing.
    static constexpr float kAscent = 0.97f;
    static constexpr float kDescent = 0.28f;

    TextLayout() = default;
    TextLayout(const RichText& text, const Font& font, LetterCase letterCase = LetterCase::Normal);

    /// The size with no line broken but by line feeds.
    Vec2 naturalSize() const;
    Vec2 sizeAtWidth(float width) const;
    /// Whether the text stays inside the box with no word cut in two, no phrase broken and no ellipsis.
    bool fits(const TextBox& box) const;
    /// Whether a line of the box must cut a word where no line may break, between characters that no script parts.
    bool cutsAWord(const TextBox& box) const;
    PlacedText place(const TextBox& box) const;

private:
    struct Glyph {
        PlacedGlyph shape;
        bool isBlank = false;
        bool endsLine = false;
        bool mayBreakBefore = false;
        /// Inside a Japanese, Chinese or Korean phrase, where a line may still break when the phrase fills it alone.
        bool mayBreakBetweenCharacters = false;
        /// The embedding level of the bidirectional algorithm: odd in a run that reads right to left.
        std::uint8_t level = 0;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float baseline = 0;
        float bottom = 0;
        bool cutsWord = false;
        /// Broken between two characters of a phrase too long for the line.
        bool breaksAPhrase = false;
    };

    void markBreaks(const RichText& text);
    /// The glyphs of the line in the order in which they stand from left to right.
    std::vector<std::size_t> visualOrder(const Line& line) const;
    std::vector<Line> breakLines(float width) const;
    Line takeLine(std::size_t begin, float width) const;
    float visibleWidth(std::size_t begin, std::size_t end) const;
    void shortenForEllipsis(Line& line, float width) const;
    PlacedGlyph ellipsisAfter(const Line& line) const;
    static Vec2 sizeOf(const std::vector<Line>& lines);

    std::vector<Glyph> _glyphs;
    PlacedGlyph _ellipsisPerEm;
    bool _hasRightToLeft = false;
};

} // namespace tw
