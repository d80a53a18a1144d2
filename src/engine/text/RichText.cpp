/*
 * Turns tagged text into a flat list of characters, each with its own full copy of the style in
 * force. The parser walks the text once, appending plain stretches and handing each '<' to the tag
 * code, which changes one shared current style through a stack per kind of tag. A tag that is
 * refused leaves the style alone, and its '<' is shown as an ordinary character.
 */
#include "engine/text/RichText.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tw {
namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";
// Bounds the search for '>', counted in bytes from the '<'; a longer tag is shown as text.
constexpr std::size_t kLongestTag = 2048;
constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 1000;
constexpr float kLargestLineHeight = 10;

void appendCharacters(RichText& target, std::string_view text, const TextSpanStyle& style) {
    for (std::size_t offset = 0; offset < text.size();) {
        target.characters.push_back({text::nextCodePoint(text, offset), style});
    }
}

/// "#AA".
std::optional<float> parseAlpha(std::string_view text) {
    // Borrows the colour parser by putting black in front: "#80" is read as "#00000080", and only
    // its alpha is kept.
    const bool wellFormed = text.size() == 3 && text.starts_with('#');
    const auto color = wellFormed ? Color::parse("#000000" + std::string(text.substr(1))) : std::nullopt;
    return color ? std::optional(color->a) : std::nullopt;
}

/// "40" as it stands, "+8" and "-8" added to `base`, "150%" of `base`.
std::optional<float> parseLength(std::string_view text, float base) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // std::from_chars reads a minus sign but refuses a plus, so only the plus is removed. With a
    // base of 40, "+8" gives 48, "-8" gives 32 and "150%" gives 60.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    const std::string_view unit(end, text.end());
    if (unit == "%") {
        return base * value / 100;
    }
    return unit.empty() ? std::optional(relative ? base + value : value) : std::nullopt;
}

std::string_view unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// The values that open tags of one kind have replaced, so that tags of different kinds may close in any order.
template <class T>
class TagStack {
public:
    explicit TagStack(T& current) : _current(current) {}

    // No value means that the tag was malformed: nothing is pushed, and the false returned makes
    // the tag show as text.
    bool open(const std::optional<T>& value) {
        if (value) {
            _replaced.push_back(_current);
            _current = *value;
        }
        return value.has_value();
    }

    // True even when nothing is open, so a stray closing tag of a known kind vanishes instead of
    // being shown.
    bool close() {
        if (!_replaced.empty()) {
            _current = _replaced.back();
            _replaced.pop_back();
        }
        return true;
    }

private:
    T& _current;
    std::vector<T> _replaced;
};

class Parser {
public:
    explicit Parser(const TextSpanStyle& base) : _baseSize(base.size), _style(base) {}

    RichText parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t tagStart = std::min(text.find('<'), text.size());
            appendCharacters(_result, text.substr(0, tagStart), _style);
            text.remove_prefix(tagStart);
            if (!text.empty()) {
                text.remove_prefix(takeTag(text));
            }
        }
        return std::move(_result);
    }

private:
    /// `text` starts with '<'. Returns how much of it was used.
    std::size_t takeTag(std::string_view text) {
        if (text.starts_with(kNoParseOpen)) {
            // Without a closing tag, `end` is the text's length and all the rest is taken
            // literally.
            const std::size_t end = std::min(text.find(kNoParseClose), text.size());
            appendCharacters(_result, text.substr(kNoParseOpen.size(), end - kNoParseOpen.size()), _style);
            return std::min(end + kNoParseClose.size(), text.size());
        }
        // Stopping at a second '<' keeps a lone one from swallowing a real tag: in "1 < 2 <b>",
        // the first is shown and the bold tag still works.
        const std::size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
        if (end != std::string_view::npos && text[end] == '>' && apply(text.substr(1, end - 1))) {
            return end + 1;
        }
        // Uses up the '<' alone, so that what follows it is scanned again as ordinary text.
        appendCharacters(_result, "<", _style);
        return 1;
    }

    bool apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            return close(tag.substr(1));
        }
        const std::size_t equals = tag.find('=');
        if (equals != std::string_view::npos) {
            return open(tag.substr(0, equals), unquoted(tag.substr(equals + 1)));
        }
        if (tag == "br") {
            appendCharacters(_result, "\n", _style);
            return true;
        }
        return (tag == "b" && _bold.open(true)) || (tag == "i" && _italic.open(true));
    }

    bool open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto color = Color::parse(value);
            // The stack's own value is optional, so the result is wrapped once more. The check
            // before it is needed: a wrapped none would count as a value and open the tag.
            return color && _color.open(std::make_optional(color));
        }
        if (name == "alpha") {
            return _alpha.open(parseAlpha(value));
        }
        if (name == "size") {
            // Relative sizes refer to the size the parse began with, not to the enclosing tag's:
            // "50%" inside "50%" of 40 is still 20.
            const auto size = parseLength(value, _baseSize);
            return size && _size.open(std::clamp(*size, kSmallestSize, kLargestSize));
        }
        if (name == "line-height") {
            // Only percentages are accepted: "120%" becomes 1.2, while "1.2" is refused and shown.
            const auto factor = value.ends_with('%') ? parseLength(value, 1) : std::nullopt;
            return factor && _lineHeight.open(std::clamp(*factor, 0.0f, kLargestLineHeight));
        }
        if (name == "link") {
            _result.links.emplace_back(value);
            // Each opening tag adds an entry, even for a repeated target, so two links to one
            // place keep different indices.
            return _link.open(int(_result.links.size()) - 1);
        }
        return false;
    }

    bool close(std::string_view name) {
        return (name == "b" && _bold.close()) || (name == "i" && _italic.close()) ||
               (name == "color" && _color.close()) || (name == "alpha" && _alpha.close()) ||
               (name == "size" && _size.close()) || (name == "line-height" && _lineHeight.close()) ||
               (name == "link" && _link.close());
    }

    RichText _result;
    float _baseSize;
    // Must stay declared above the stacks, which hold references to its fields; those references
    // also tie the stacks to this one parser object.
    TextSpanStyle _style;
    TagStack<bool> _bold{_style.bold};
    TagStack<bool> _italic{_style.italic};
    TagStack<std::optional<Color>> _color{_style.color};
    TagStack<float> _alpha{_style.alpha};
    TagStack<float> _size{_style.size};
    TagStack<float> _lineHeight{_style.lineHeight};
    TagStack<int> _link{_style.link};
};

} // namespace

RichText RichText::parse(std::string_view text, const TextSpanStyle& base) {
    return Parser(base).parse(text);
}

RichText RichText::literal(std::string_view text, const TextSpanStyle& base) {
    RichText result;
    appendCharacters(result, text, base);
    return result;
}

std::string RichText::escape(std::string_view text) {
    // Wrapping the whole text would let it end the wrapping with a closing tag of its own.
    return text::replace(text, "<", "<noparse><</noparse>");
}

// The empty base style does no harm, as only the code points are kept; a br tag leaves a newline.
std::string RichText::stripTags(std::string_view text) {
    std::string result;
    for (const StyledCharacter& character : parse(text, {}).characters) {
        text::appendCodePoint(result, character.code);
    }
    return result;
}

} // namespace tw
