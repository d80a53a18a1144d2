#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace tw {

/// A label, plain or with the tags of `RichText`. Text from other players needs `RichText::escape`, or a label with
/// `richText` off. All measures are up to date at once, also on an inactive object. Plain and tagged labels are one
/// component, so whatever writes texts (localization, text templates) reads and writes this one kind.
class Text : public Graphic, public ILayoutElement {
    TW_CLASS(Text, Graphic);

public:
    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// The text without its tags.
    std::string shownText() const;
    bool richText() const { return _richText; }
    void setRichText(bool rich) { restyle(_richText, rich); }

    /// The standard font when none was set.
    Ptr<Font> font() const;
    void setFont(Ptr<Font> font) { restyle(_font, font); }
    float fontSize() const { return _fontSize; }
    void setFontSize(float size) { restyle(_fontSize, size); }
    bool bold() const { return _bold; }
    void setBold(bool bold) { restyle(_bold, bold); }
    bool italic() const { return _italic; }
    void setItalic(bool italic) { restyle(_italic, italic); }
    LetterCase letterCase() const { return _letterCase; }
    void setLetterCase(LetterCase letterCase) { restyle(_letterCase, letterCase); }
    /// A factor on the distance between lines.
    float lineSpacing() const { return _lineSpacing; }
    void setLineSpacing(float spacing) { restyle(_lineSpacing, spacing); }

    Alignment alignment() const { return _alignment; }
    void setAlignment(Alignment alignment) { restyle(_alignment, alignment); }
    bool wrap() const { return _wrap; }
    void setWrap(bool wrap) { restyle(_wrap, wrap); }
    /// Cuts what does not fit, and ends with an ellipsis.
    bool ellipsis() const { return _ellipsis; }
    void setEllipsis(bool ellipsis) { restyle(_ellipsis, ellipsis); }
    /// Uses the largest size from `minFontSize` to `maxFontSize` at which the text fits, and a smaller one where a word
    /// would still be cut in two. A maximum of 0 is `fontSize`.
    bool bestFit() const { return _bestFit; }
    void setBestFit(bool bestFit) { restyle(_bestFit, bestFit); }
    float minFontSize() const { return _minFontSize; }
    void setMinFontSize(float size) { restyle(_minFontSize, size); }
    float maxFontSize() const { return _maxFontSize; }
    void setMaxFontSize(float size) { restyle(_maxFontSize, size); }

    /// In units; 0 is none.
    float outlineWidth() const { return _outlineWidth; }
    void setOutlineWidth(float width) { restyle(_outlineWidth, width); }
    Color outlineColor() const { return _outlineColor; }
    void setOutlineColor(Color color) { restyle(_outlineColor, color); }

    /// With no line wrapped, and before any shrinking.
    float preferredWidth() const;
    /// At the rectangle's present width.
    float preferredHeight() const;
    /// The preferred width of another text in this label's style.
    float preferredWidthOf(std::string_view text) const;
    /// The size that the text is drawn at, after best fit.
    float fittedFontSize() const;
    int lineCount() const { return placed().lineCount; }
    /// The box round the lines as drawn, in the rectangle's space.
    Rect drawnRect() const;
    /// Whether the text as drawn leaves the rectangle.
    bool overflows() const;
    /// Whether a word as drawn is cut in two, at a place where no line may break.
    bool cutsAWord() const { return placed().cutsWord; }
    /// Whether the ellipsis stands for part of the text, which the box had no room for.
    bool shortened() const { return placed().shortened; }

    /// The address of the `<link="...">` under the screen point.
    std::optional<std::string> linkAt(Vec2 screenPoint) const;
    /// A box of no width before the character of that index, or after the last one, in the rectangle's space.
    Rect caretRect(int index) const;
    /// The index for `caretRect` that is nearest to the point.
    int caretIndexAt(Vec2 localPoint) const;

    LayoutSizes layoutSizes(int axis) const override;
    void whenFieldsChanged() override;

protected:
    void buildMesh(UiMesh& mesh, const RasterScale& scale) override;

private:
    template <class T>
    void restyle(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            whenFieldsChanged();
        }
    }

    float largestSize() const;
    RichText parse(std::string_view text) const;
    const TextLayout& layout() const;
    const PlacedText& placed() const;
    float fittingScale(TextBox box) const;
    /// The largest scale from the least size up at which the text fits its box.
    float largestFittingScale(TextBox box) const;
    /// The largest scale, below the one given, at which no word is cut in two.
    float wholeWordsScale(TextBox box) const;
    Rect boxOf(const PlacedGlyph& glyph) const;
    void addGlyphs(UiMesh& mesh, float pixelsPerUnit, bool outlines) const;

    std::string _text;
    Ptr<Font> _font;
    float _fontSize = 40;
    bool _richText = true;
    bool _bold = false;
    bool _italic = false;
    LetterCase _letterCase = LetterCase::Normal;
    float _lineSpacing = 1;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    bool _ellipsis = false;
    bool _bestFit = false;
    float _minFontSize = 24;
    float _maxFontSize = 0;
    float _outlineWidth = 0;
    Color _outlineColor = Color::black();

    mutable std::optional<TextLayout> _layout;
    mutable std::vector<std::string> _links;
    mutable std::optional<PlacedText> _placed;
    mutable TextBox _placedBox;
};

} // namespace tw
