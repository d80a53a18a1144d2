#include "engine/text/TextLayout.h"

#include "base/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>

namespace tw {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box sized from a measurement must hold that text whatever rounding did to the size on the way.
constexpr float kTolerance = 0.05f;
constexpr float kSmallCapsScale = 0.8f;
constexpr char32_t kEllipsis = U'…';
constexpr std::size_t kDigitsInAGroup = 3;
constexpr char32_t kNoBreakSpace = U'\u00A0';

bool isDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

/// Whether the blank at `blank` parts two groups of one number written with blanks between its thousands ("12 345"),
/// which a line must not split.
bool groupsANumber(const std::vector<StyledCharacter>& characters, std::size_t blank) {
    if (blank == 0 || characters[blank].code != U' ' || !isDigit(characters[blank - 1].code)) {
        return false;
    }
    std::size_t digits = 0;
    for (std::size_t i = blank + 1; i < characters.size() && isDigit(characters[i].code); ++i) {
        ++digits;
    }
    return digits == kDigitsInAGroup;
}

/// The plain rules let a line break between any two ideographs, kana or Hangul syllables, and so inside a word:
/// "レベルアッ" and "プ" on two lines of a button. The phrase rules break those scripts only between words and
/// phrases, found in the dictionary, as a reader of Japanese, Chinese or Korean expects; a word too long for its box
/// is then cut, which best fit shrinks away. Every other script breaks as by the plain rules.
constexpr char kLineRules[] = "ja@lb=strict;lw=phrase";
/// The plain rules, which still keep a mark with its character ("、" never starts a line): where a phrase is too long
/// for its line even at the least size, Japanese, Chinese and Korean break between its characters by these, as their
/// readers accept, rather than cut it anywhere.
constexpr char kCharacterRules[] = "ja@lb=strict";

/// Whether the blank at `blank` stands between a number and the word after it ("30 minutes", "5 heroes"): a line
/// that ended on the number would leave its unit to start the next.
bool followsANumber(const std::vector<StyledCharacter>& characters, std::size_t blank) {
    return blank > 0 && blank + 1 < characters.size() && characters[blank].code == U' ' &&
           isDigit(characters[blank - 1].code) && u_isalpha(UChar32(characters[blank + 1].code));
}

UScriptCode scriptOf(char32_t code) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(code), &status);
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

/// Kana are written in Japanese alone: a text with any is Japanese, whose ideographs then follow its rules too.
bool isJapanese(const std::vector<StyledCharacter>& characters) {
    return std::any_of(characters.begin(), characters.end(), [](const StyledCharacter& character) {
        const UScriptCode script = scriptOf(character.code);
        return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA;
    });
}

/// The dictionary of the phrase rules does not know every word, and breaks some inside: "入れま" from "しょう",
/// "戦利" from "品". In Japanese a new phrase starts with a word of its own, so hiragana after a letter carry on the
/// word or phrase before them (an ending, a particle), and two ideographs side by side are one compound: no line
/// breaks there.
bool holdsAJapanesePhrase(char32_t before, char32_t after) {
    const UScriptCode first = scriptOf(before);
    const UScriptCode second = scriptOf(after);
    const bool letter = first == USCRIPT_HAN || first == USCRIPT_HIRAGANA || first == USCRIPT_KATAKANA;
    return (letter && second == USCRIPT_HIRAGANA) || (first == USCRIPT_HAN && second == USCRIPT_HAN);
}

bool isCjk(char32_t code) {
    const UScriptCode script = scriptOf(code);
    return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
           script == USCRIPT_HANGUL || script == USCRIPT_BOPOMOFO;
}

std::unique_ptr<icu::BreakIterator> makeLineBreaker(const char* rules) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale(rules), status));
    if (U_FAILURE(status)) {
        throw Error(std::string("Cannot load the line-breaking rules ") + rules);
    }
    return made;
}

icu::BreakIterator& lineBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = makeLineBreaker(kLineRules);
    return *breaker;
}

icu::BreakIterator& characterBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = makeLineBreaker(kCharacterRules);
    return *breaker;
}

bool takesNoRoom(char32_t code) {
    const auto character = UChar32(code);
    return (code != U'\t' && u_charType(character) == U_CONTROL_CHAR) ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER);
}

icu::UnicodeString utf16Of(const std::vector<StyledCharacter>& characters) {
    icu::UnicodeString utf16;
    for (const StyledCharacter& character : characters) {
        utf16.append(UChar32(character.code));
    }
    return utf16;
}

/// Whether each character may start a line by the breaker's rules.
std::vector<bool> breaksBefore(icu::BreakIterator& breaker, const std::vector<StyledCharacter>& characters) {
    const icu::UnicodeString utf16 = utf16Of(characters);
    breaker.setText(utf16);
    std::vector<bool> breaks(characters.size(), false);
    std::int32_t offset = 0;
    std::int32_t nextBreak = breaker.next();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (offset == nextBreak) {
            breaks[i] = true;
            nextBreak = breaker.next();
        }
        offset += U16_LENGTH(characters[i].code);
    }
    return breaks;
}

/// The code point of each character, as the text's own code units would be read one character at a time.
std::vector<char32_t> codePointsOf(const icu::UnicodeString& utf16) {
    std::vector<char32_t> codes;
    for (std::int32_t offset = 0; offset < utf16.length(); offset = utf16.moveIndex32(offset, 1)) {
        codes.push_back(char32_t(utf16.char32At(offset)));
    }
    return codes;
}

bool isArabic(char32_t code) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(code), &status);
    return script == USCRIPT_ARABIC || script == USCRIPT_SYRIAC;
}

/// Arabic letters take the form of their place in a word; the fonts hold those forms as characters of their own. A
/// lam and alef that merge into one leave a character that takes no room, so every character keeps its place.
std::vector<char32_t> joinedArabic(const std::vector<StyledCharacter>& characters) {
    std::vector<char32_t> codes;
    codes.reserve(characters.size());
    for (const StyledCharacter& character : characters) {
        codes.push_back(character.code);
    }
    if (std::none_of(codes.begin(), codes.end(), isArabic)) {
        return codes;
    }
    const icu::UnicodeString source = utf16Of(characters);
    icu::UnicodeString joined;
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = source.length();
    UChar* buffer = joined.getBuffer(length);
    u_shapeArabic(source.getBuffer(), length, buffer, length,
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    joined.releaseBuffer(U_SUCCESS(status) ? length : 0);
    const std::vector<char32_t> shaped = codePointsOf(joined);
    if (U_FAILURE(status) || shaped.size() != codes.size()) {
        return codes;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const bool merged = shaped[i] == U' ' && codes[i] != U' ';
        codes[i] = merged ? U'\u200B' : shaped[i];
    }
    return codes;
}

/// The embedding level of each character, in a paragraph whose direction its first strong character sets.
std::vector<std::uint8_t> bidiLevelsOf(const std::vector<StyledCharacter>& characters) {
    std::vector<std::uint8_t> levels(characters.size(), 0);
    const bool mayHaveRightToLeft = std::any_of(characters.begin(), characters.end(), [](const StyledCharacter& c) {
        const UCharDirection direction = u_charDirection(UChar32(c.code));
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC ||
               direction == U_RIGHT_TO_LEFT_EMBEDDING || direction == U_RIGHT_TO_LEFT_OVERRIDE ||
               direction == U_RIGHT_TO_LEFT_ISOLATE;
    });
    if (!mayHaveRightToLeft) {
        return levels;
    }
    const icu::UnicodeString utf16 = utf16Of(characters);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), ubidi_close);
    ubidi_setPara(bidi.get(), utf16.getBuffer(), utf16.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_FAILURE(status)) {
        return levels;
    }
    std::int32_t offset = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        levels[i] = ubidi_getLevelAt(bidi.get(), offset);
        offset += U16_LENGTH(characters[i].code);
    }
    return levels;
}

PlacedGlyph shapeOf(StyledCharacter character, const Font& font, LetterCase letterCase) {
    PlacedGlyph shape;
    shape.style = character.style;
    if (takesNoRoom(character.code)) {
        return shape;
    }
    const bool isSpace = u_isUWhiteSpace(UChar32(character.code));
    char32_t code = isSpace ? U' ' : character.code;
    if (letterCase != LetterCase::Normal && u_islower(UChar32(code))) {
        code = char32_t(u_toupper(UChar32(code)));
        shape.style.size *= letterCase == LetterCase::SmallCaps ? kSmallCapsScale : 1;
    }
    const FontGlyph found = font.find(code, shape.style.bold, shape.style.italic);
    shape.face = isSpace ? nullptr : found.face;
    shape.glyph = found.glyph;
    shape.advance = found.face->advance(found.glyph) * shape.style.size;
    return shape;
}

} // namespace

TW_ENUM_VALUES(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
TW_ENUM_VALUES(LetterCase, Normal, AllCaps, SmallCaps);

TextLayout::TextLayout(const RichText& text, const Font& font, LetterCase letterCase) {
    const std::vector<char32_t> joined = joinedArabic(text.characters);
    const std::vector<std::uint8_t> levels = bidiLevelsOf(text.characters);
    _glyphs.reserve(text.characters.size());
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        const bool rightToLeft = levels[i] % 2 == 1;
        _hasRightToLeft = _hasRightToLeft || rightToLeft;
        // A bracket in a run that reads right to left faces the other way.
        const char32_t code = rightToLeft ? char32_t(u_charMirror(UChar32(joined[i]))) : joined[i];
        const PlacedGlyph shape = shapeOf({code, text.characters[i].style}, font, letterCase);
        // Kerning pairs are read left to right, which a run right to left is not in this order.
        const bool kerns = !_glyphs.empty() && _glyphs.back().level == levels[i] && !rightToLeft;
        if (shape.face && kerns && _glyphs.back().shape.face == shape.face) {
            PlacedGlyph& previous = _glyphs.back().shape;
            previous.advance += shape.face->kerning(previous.glyph, shape.glyph) * previous.style.size;
        }
        _glyphs.push_back({.shape = shape,
                           .isBlank = shape.face == nullptr,
                           .endsLine = text.characters[i].code == U'\n',
                           .level = levels[i]});
    }
    markBreaks(text);
    _ellipsisPerEm = shapeOf({kEllipsis, {.size = 1}}, font, LetterCase::Normal);
}

void TextLayout::markBreaks(const RichText& text) {
    const std::vector<StyledCharacter>& characters = text.characters;
    const std::vector<bool> phraseBreaks = breaksBefore(lineBreaker(), characters);
    const bool mayHaveCjk = std::any_of(characters.begin(), characters.end(),
                                        [](const StyledCharacter& character) { return isCjk(character.code); });
    const std::vector<bool> characterBreaks =
        mayHaveCjk ? breaksBefore(characterBreaker(), characters) : std::vector<bool>(characters.size(), false);
    // The line-breaking rules still allow a break before a no-break space that follows a dash; it holds here.
    const bool japanese = isJapanese(characters);
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const bool held = i > 0 && (groupsANumber(characters, i - 1) || followsANumber(characters, i - 1) ||
                                    characters[i].code == kNoBreakSpace);
        const bool inAPhrase = i > 0 && japanese && holdsAJapanesePhrase(characters[i - 1].code, characters[i].code);
        _glyphs[i].mayBreakBefore = phraseBreaks[i] && !held && !inAPhrase;
        _glyphs[i].mayBreakBetweenCharacters =
            characterBreaks[i] && !held && i > 0 && (isCjk(characters[i - 1].code) || isCjk(characters[i].code));
    }
}

float TextLayout::visibleWidth(std::size_t begin, std::size_t end) const {
    while (end > begin && _glyphs[end - 1].isBlank) {
        --end;
    }
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += _glyphs[i].shape.advance;
    }
    return width;
}

TextLayout::Line TextLayout::takeLine(std::size_t begin, float width) const {
    Line line{begin, begin};
    std::size_t lastBreak = begin;
    std::size_t lastCharacterBreak = begin;
    float pen = 0;
    while (line.end < _glyphs.size()) {
        const Glyph& glyph = _glyphs[line.end];
        if (glyph.mayBreakBefore) {
            lastBreak = line.end;
        }
        if (glyph.mayBreakBetweenCharacters) {
            lastCharacterBreak = line.end;
        }
        pen += glyph.shape.advance;
        if (pen > width + kTolerance && !glyph.isBlank && line.end > begin) {
            line.breaksAPhrase = lastBreak == begin && lastCharacterBreak > begin;
            line.cutsWord = lastBreak == begin && !line.breaksAPhrase;
            line.end = line.cutsWord ? line.end : line.breaksAPhrase ? lastCharacterBreak : lastBreak;
            break;
        }
        ++line.end;
        if (glyph.endsLine) {
            break;
        }
    }
    line.width = visibleWidth(begin, line.end);
    return line;
}

std::vector<TextLayout::Line> TextLayout::breakLines(float width) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = lines.back().end) {
        Line line = takeLine(begin, width);
        float size = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            size = std::max(size, _glyphs[i].shape.style.size);
        }
        line.baseline = size * kAscent;
        if (!lines.empty()) {
            const Line& above = lines.back();
            const float naturalStep = above.bottom - above.baseline + size * kAscent;
            line.baseline = above.baseline + naturalStep * _glyphs[above.end - 1].shape.style.lineHeight;
        }
        line.bottom = line.baseline + size * kDescent;
        lines.push_back(line);
    }
    return lines;
}

Vec2 TextLayout::sizeOf(const std::vector<Line>& lines) {
    Vec2 size{0, 0};
    for (const Line& line : lines) {
        size = {std::max(size.x, line.width), std::max(size.y, line.bottom)};
    }
    return size;
}

Vec2 TextLayout::naturalSize() const {
    return sizeAtWidth(kUnlimited);
}

Vec2 TextLayout::sizeAtWidth(float width) const {
    return sizeOf(breakLines(width));
}

bool TextLayout::fits(const TextBox& box) const {
    const Vec2 room = box.size / box.scale;
    const std::vector<Line> lines = breakLines(box.wrap ? room.x : kUnlimited);
    const Vec2 size = sizeOf(lines);
    return size.x <= room.x + kTolerance && size.y <= room.y + kTolerance &&
           std::none_of(lines.begin(), lines.end(),
                        [](const Line& line) { return line.cutsWord || line.breaksAPhrase; });
}

bool TextLayout::cutsAWord(const TextBox& box) const {
    const std::vector<Line> lines = breakLines(box.wrap ? box.size.x / box.scale : kUnlimited);
    return std::any_of(lines.begin(), lines.end(), [](const Line& line) { return line.cutsWord; });
}

std::vector<std::size_t> TextLayout::visualOrder(const Line& line) const {
    std::vector<std::size_t> order(line.end - line.begin);
    if (!_hasRightToLeft || order.empty()) {
        std::iota(order.begin(), order.end(), line.begin);
        return order;
    }
    std::vector<UBiDiLevel> levels;
    levels.reserve(order.size());
    for (std::size_t i = line.begin; i < line.end; ++i) {
        levels.push_back(_glyphs[i].level);
    }
    std::vector<std::int32_t> logical(order.size());
    ubidi_reorderVisual(levels.data(), std::int32_t(levels.size()), logical.data());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = line.begin + std::size_t(logical[i]);
    }
    return order;
}

PlacedGlyph TextLayout::ellipsisAfter(const Line& line) const {
    PlacedGlyph ellipsis = _ellipsisPerEm;
    ellipsis.style = _glyphs[std::max(line.begin + 1, line.end) - 1].shape.style;
    ellipsis.advance *= ellipsis.style.size;
    return ellipsis;
}

void TextLayout::shortenForEllipsis(Line& line, float width) const {
    float pen = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        pen += _glyphs[i].shape.advance;
    }
    while (line.end > line.begin && (_glyphs[line.end - 1].isBlank || pen + ellipsisAfter(line).advance > width)) {
        pen -= _glyphs[--line.end].shape.advance;
    }
    line.width = pen + ellipsisAfter(line).advance;
}

PlacedText TextLayout::place(const TextBox& box) const {
    const Vec2 room = box.size / box.scale;
    std::vector<Line> lines = breakLines(box.wrap ? room.x : kUnlimited);
    const std::size_t fullCount = lines.size();
    while (box.ellipsis && lines.size() > 1 && lines.back().bottom > room.y + kTolerance) {
        lines.pop_back();
    }

    PlacedText result;
    result.glyphs.reserve(_glyphs.size());
    result.lineCount = int(lines.size());
    result.cutsWord = std::any_of(lines.begin(), lines.end(), [](const Line& line) { return line.cutsWord; });
    const float top = (room.y - sizeOf(lines).y) * fractionFromTop(box.alignment);
    for (Line& line : lines) {
        const bool hidesLines = &line == &lines.back() && lines.size() < fullCount;
        const bool shortened = box.ellipsis && (hidesLines || line.width > room.x + kTolerance);
        if (shortened) {
            shortenForEllipsis(line, room.x);
            result.shortened = true;
        }
        Vec2 pen = Vec2{(room.x - line.width) * fractionFromLeft(box.alignment), top + line.baseline} * box.scale;
        const auto put = [&](PlacedGlyph glyph) {
            glyph.pen = pen;
            glyph.advance *= box.scale;
            glyph.style.size *= box.scale;
            pen.x += glyph.advance;
            result.glyphs.push_back(glyph);
        };
        // The glyphs stay in the text's order, each at its place from left to right, so that a caret still finds the
        // character that it follows.
        const std::size_t first = result.glyphs.size();
        for (std::size_t i = line.begin; i < line.end; ++i) {
            result.glyphs.push_back(_glyphs[i].shape);
        }
        for (const std::size_t i : visualOrder(line)) {
            PlacedGlyph& glyph = result.glyphs[first + i - line.begin];
            glyph.pen = pen;
            glyph.advance *= box.scale;
            glyph.style.size *= box.scale;
            pen.x += glyph.advance;
        }
        if (shortened) {
            put(ellipsisAfter(line));
        }
    }
    result.size = sizeOf(lines) * box.scale;
    return result;
}

} // namespace tw
