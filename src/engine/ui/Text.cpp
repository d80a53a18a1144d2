/*
 * Lays out a string, fits it to its rectangle and turns the glyphs into textured quads. Work is
 * done on demand and kept in two stages: the layout with its links depends on the string and
 * style, and the placed text depends on that layout and the rectangle's size. A changed field
 * drops both stages, while a resize is noticed only when the placed text is next asked for.
 * Drawing, carets, links and overflow read the same placed glyphs, so they agree on where each one
 * is.
 */
#include "engine/ui/Text.h"

#include "base/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/UiAtlas.h"

namespace tw {
namespace {

/// Glyphs are rasterised in quarter pixels of size and of position; larger ones than the limit are stretched.
constexpr float kStepsPerPixel = 4;
// In pixels: up to this size a glyph may start on a quarter pixel, above it on whole pixels only.
constexpr float kLargestPhasedGlyph = 40;
constexpr float kLargestGlyph = 320;
/// The line box is taller than the ink, so a box may be this much lower, in ems, before anything leaves it.
constexpr float kLineSlack = 0.2f;
constexpr float kOverflowTolerance = 1;

// For example, 10.3 becomes 41.2 steps, rounded to 41, which is 10.25.
float inSteps(float pixels) {
    return std::round(pixels * kStepsPerPixel) / kStepsPerPixel;
}

} // namespace

TW_FIELDS(Text, _text, _font, _fontSize, _richText, _bold, _italic, _letterCase, _lineSpacing, _alignment, _wrap,
          _ellipsis, _bestFit, _minFontSize, _maxFontSize, _outlineWidth, _outlineColor);

void Text::setText(std::string text) {
    restyle(_text, text);
}

std::string Text::shownText() const {
    return _richText ? RichText::stripTags(_text) : _text;
}

Ptr<Font> Text::font() const {
    return _font ? _font : Font::standard();
}

// The placed text must go too: placed() compares only the rectangle's size, so a new alignment or
// wrap would otherwise go unnoticed.
void Text::whenFieldsChanged() {
    _layout.reset();
    _placed.reset();
    markMeshAndLayoutDirty();
}

// The layout is made at this size, and every fitted scale is a fraction of it. With best fit on, a
// maximum of 0 falls back to the plain font size.
float Text::largestSize() const {
    return _bestFit && _maxFontSize > 0 ? _maxFontSize : _fontSize;
}

RichText Text::parse(std::string_view text) const {
    TextSpanStyle style;
    style.size = largestSize();
    style.lineHeight = _lineSpacing;
    style.bold = _bold;
    style.italic = _italic;
    return _richText ? RichText::parse(text, style) : RichText::literal(text, style);
}

const TextLayout& Text::layout() const {
    if (!_layout) {
        RichText parsed = parse(_text);
        _layout.emplace(parsed, *font(), _letterCase);
        // Moved out only after the layout has been built from the parsed text. The link numbers in
        // the glyph styles index this list.
        _links = std::move(parsed.links);
    }
    return *_layout;
}

float Text::fittingScale(TextBox box) const {
    if (!_bestFit || layout().fits(box)) {
        return 1;
    }
    box.scale = _minFontSize >= largestSize() ? 1 : largestFittingScale(box);
    // The least size keeps text readable, but a word cut in two is not read at all: such a word takes a smaller size
    // still, until it has a line of its own.
    return layout().cutsAWord(box) ? wholeWordsScale(box) : box.scale;
}

// Whole sizes only, so that labels share their glyphs.
float Text::largestFittingScale(TextBox box) const {
    // Bisects between a size taken as fitting and one known to be too large. The lower end is not
    // tested, so it is the answer when nothing fits. From 10 to 40, where 23 is the largest that
    // fits, it tries 25, 17, 21, 23 and 24, and returns 23 / 40 = 0.575.
    const float largest = largestSize();
    int fitting = std::max(1, int(std::ceil(_minFontSize)));
    int tooLarge = int(std::ceil(largest));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        box.scale = float(middle) / largest;
        (layout().fits(box) ? fitting : tooLarge) = middle;
    }
    return float(fitting) / largest;
}

float Text::wholeWordsScale(TextBox box) const {
    const float largest = largestSize();
    // Size 1 is accepted untested, so the search ends even when a word is cut at every size.
    int whole = 1;
    int cut = int(std::ceil(largest * box.scale));
    while (cut - whole > 1) {
        const int middle = (whole + cut) / 2;
        box.scale = float(middle) / largest;
        (layout().cutsAWord(box) ? cut : whole) = middle;
    }
    return float(whole) / largest;
}

const PlacedText& Text::placed() const {
    const Vec2 size = rectTransform()->size();
    // The returned reference is to the kept value, which a later call overwrites after a resize.
    if (!_placed || size != _placedBox.size) {
        _placedBox = {size, _alignment, _wrap, _ellipsis};
        _placedBox.scale = fittingScale(_placedBox);
        _placed = layout().place(_placedBox);
    }
    return *_placed;
}

float Text::preferredWidth() const {
    return layout().naturalSize().x;
}

// Wrapped text is measured at the rectangle's present width, so the width has to be settled before
// the height is asked for. Best fit does not shrink this measure.
float Text::preferredHeight() const {
    return (_wrap ? layout().sizeAtWidth(rectTransform()->size().x) : layout().naturalSize()).y;
}

float Text::preferredWidthOf(std::string_view text) const {
    return TextLayout(parse(text), *font(), _letterCase).naturalSize().x;
}

LayoutSizes Text::layoutSizes(int axis) const {
    return {.preferred = axis == 0 ? preferredWidth() : preferredHeight()};
}

float Text::fittedFontSize() const {
    // Called for its effect: it brings the scale in the box up to date.
    placed();
    return largestSize() * _placedBox.scale;
}

Rect Text::drawnRect() const {
    const Rect area = rectTransform()->rect();
    const Vec2 place(fractionFromLeft(_alignment), 1 - fractionFromTop(_alignment));
    return {area.min() + (area.size() - placed().size) * place, placed().size};
}

bool Text::overflows() const {
    const Vec2 excess = placed().size - rectTransform()->size();
    // The height allowance grows with the text: at a fitted size of 20 it is 4 units.
    return excess.x > kOverflowTolerance || excess.y > kLineSlack * fittedFontSize();
}

Rect Text::boxOf(const PlacedGlyph& glyph) const {
    const Rect area = rectTransform()->rect();
    const float size = glyph.style.size;
    // The pen is measured down from the top left corner, while the rectangle's y grows upwards,
    // hence the subtraction.
    return {area.xMin() + glyph.pen.x, area.yMax() - glyph.pen.y - size * TextLayout::kDescent, glyph.advance,
            size * (TextLayout::kAscent + TextLayout::kDescent)};
}

std::optional<std::string> Text::linkAt(Vec2 screenPoint) const {
    const auto point = rectTransform()->screenPointToLocal(screenPoint, canvas() ? canvas()->eventCamera() : nullptr);
    for (const PlacedGlyph& glyph : placed().glyphs) {
        if (point && glyph.style.link >= 0 && boxOf(glyph).contains(*point)) {
            return _links[std::size_t(glyph.style.link)];
        }
    }
    return std::nullopt;
}

// The index counts placed glyphs, not bytes of the string. A caret stands at the left edge of its
// glyph, or at the right edge of the last one when the index is past the end; a negative index
// counts as 0.
Rect Text::caretRect(int index) const {
    const std::vector<PlacedGlyph>& glyphs = placed().glyphs;
    if (glyphs.empty()) {
        const float height = _fontSize * (TextLayout::kAscent + TextLayout::kDescent);
        return {drawnRect().x, drawnRect().y - height * (1 - fractionFromTop(_alignment)), 0, height};
    }
    const bool atEnd = index >= int(glyphs.size());
    const Rect box = boxOf(atEnd ? glyphs.back() : glyphs[std::size_t(std::max(index, 0))]);
    return {atEnd ? box.xMax() : box.xMin(), box.y, 0, box.height};
}

int Text::caretIndexAt(Vec2 localPoint) const {
    // The line is chosen first, then the place in it.
    const auto distance = [&](int index) {
        const Vec2 offset = caretRect(index).center() - localPoint;
        // Pairs compare their first member first, so a caret 2 units off in height and 50 sideways
        // beats one 20 off in height and 0 sideways.
        return std::pair(std::abs(offset.y), std::abs(offset.x));
    };
    int nearest = 0;
    for (int index = 1; index <= int(placed().glyphs.size()); ++index) {
        nearest = distance(index) < distance(nearest) ? index : nearest;
    }
    return nearest;
}

void Text::buildMesh(UiMesh& mesh, const RasterScale& scale) {
    // A fitted size of 200 at 2 pixels per unit would need 400 pixels, so the scale drops to 1.6.
    const float pixelsPerUnit = std::min(scale.pixelsPerUnit, kLargestGlyph / std::max(fittedFontSize(), 1.0f));
    if (_outlineWidth > 0) {
        // All outlines go in before any fill, so that no outline covers a neighbouring letter.
        addGlyphs(mesh, pixelsPerUnit, true);
    }
    addGlyphs(mesh, pixelsPerUnit, false);
}

void Text::addGlyphs(UiMesh& mesh, float pixelsPerUnit, bool outlines) const {
    const Rect area = rectTransform()->rect();
    const Vec2 corner(area.xMin(), area.yMax());
    for (const PlacedGlyph& glyph : placed().glyphs) {
        if (!glyph.face || glyph.style.alpha <= 0 || (outlines && glyph.face->isColored())) {
            continue;
        }
        const float size = inSteps(glyph.style.size * pixelsPerUnit);
        const float exactX = glyph.pen.x * pixelsPerUnit;
        // A small glyph at 12.3 moves to 12.25: the quad starts at pixel 12 and the picture is
        // drawn with a phase of 0.25. Large and coloured glyphs have phase 0, so they need fewer
        // pictures.
        const float x = size <= kLargestPhasedGlyph && !glyph.face->isColored() ? inSteps(exactX) : std::round(exactX);
        const float outline = outlines ? inSteps(_outlineWidth * _placedBox.scale * pixelsPerUnit) : 0;
        const AtlasGlyph& picture =
            UiAtlas::instance().glyph(*glyph.face, {glyph.glyph, size, x - std::floor(x), outline});

        if (!picture.region.texture) {
            continue;
        }
        // Every quad lies whole pixels from the corner, so snapping moves them all alike.
        const Vec2 pen(std::floor(x), -std::round(glyph.pen.y * pixelsPerUnit));
        const Rect quad(corner + (pen + picture.pixels.min()) / pixelsPerUnit, picture.pixels.size() / pixelsPerUnit);
        // The text's own alpha is left out here because it is multiplied in once below; at 0.5 it
        // would otherwise count as 0.25.
        const Color own = glyph.style.color.value_or(color().withAlpha(1));
        const Color ink = outlines ? _outlineColor : glyph.face->isColored() ? Color::white() : own;
        mesh.add(quad, picture.region, ink.withAlpha(ink.a * glyph.style.alpha * color().a));
    }
}

} // namespace tw
