/*
 * Reads SVG by searching its text, without building a tree, and writes new SVG text for the
 * rasteriser. `parse` takes the attributes it knows off the root tag and keeps the rest on a group
 * round the content; `children` does the same for each nested element of a sheet. `stretchedTo`
 * and `rowsOf` put a new root round that content and mend its gradients on the way out, so the
 * stored content stays as it was read.
 */
#include "engine/ui/draw/SvgDocument.h"

#include <charconv>
#include <iterator>

#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"

namespace tw {
namespace {

constexpr std::string_view kOpen = "<svg";
constexpr std::string_view kClose = "</svg>";
constexpr std::string_view kDefsClose = "</defs>";
constexpr std::size_t kNone = std::string_view::npos;

/// The attributes of a start tag, by name.
class StartTag {
public:
    explicit StartTag(std::string_view attributes) {
        const std::vector<std::string> pieces = text::splitAny(attributes, "\"'");
        // Splitting `id="a" fill="b"` at the quotes gives names at even places and values at odd
        // ones. A last piece without a partner is dropped, such as the slash of a self-closing
        // tag.
        for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
            _attributes.emplace_back(text::trim(pieces[i], " \t\r\n="), pieces[i + 1]);
        }
    }

    // Removes what it returns, so that `remaining` holds only what nobody asked for. An absent
    // attribute and an empty one look the same.
    std::string take(std::string_view name) {
        for (auto entry = _attributes.begin(); entry != _attributes.end(); ++entry) {
            if (entry->first == name) {
                std::string value = entry->second;
                _attributes.erase(entry);
                return value;
            }
        }
        return {};
    }

    /// None when the attribute is absent; a single number is repeated.
    std::vector<float> takeNumbers(std::string_view name, std::size_t count) {
        std::vector<float> numbers;
        // The letters of the unit count as separators, so "12px" reads as 12.
        for (const std::string& word : text::splitAny(take(name), " ,px", text::Split::RemoveEmpty)) {
            numbers.push_back(text::parseFloat(word));
        }
        // With a count of 4, "8" becomes 8, 8, 8, 8, while two or three numbers are refused below.
        if (numbers.size() == 1) {
            numbers.resize(count, numbers.front());
        }
        if (!numbers.empty() && numbers.size() != count) {
            throw Error(format("The SVG attribute {0} needs {1} numbers", name, int(count)));
        }
        return numbers;
    }

    std::string remaining() const {
        std::string result;
        for (const auto& [name, value] : _attributes) {
            result += " " + name + "=\"" + value + "\"";
        }
        return result;
    }

private:
    std::vector<std::pair<std::string, std::string>> _attributes;
};

/// The rasteriser reads a gradient's plain numbers as pixels even where they are fractions of the shape's box, as they
/// are by default; it reads percentages rightly.
std::string inPercentages(std::string_view attributes) {
    StartTag tag(attributes);
    std::string coordinates;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        const std::string value = tag.take(name);
        // A plain 0.25 becomes 25%. A value that is no plain number, such as one already in
        // percent, is written back as it was.
        if (const std::optional<float> fraction = text::tryParseFloat(value)) {
            coordinates += format(" {0}=\"{1}%\"", name, *fraction * 100);
        } else if (!value.empty()) {
            coordinates += format(" {0}=\"{1}\"", name, value);
        }
    }
    // The slash of a self-closing tag was lost in `StartTag` and must return, or the element would
    // stay open.
    return tag.remaining() + coordinates + (attributes.ends_with('/') ? "/" : "");
}

std::string withMendedGradients(std::string content) {
    for (const std::string_view element : {"<linearGradient", "<radialGradient"}) {
        for (std::size_t at = content.find(element); at != kNone; at = content.find(element, at)) {
            // Moving past the name makes the next search start behind it, so no element is found
            // twice.
            at += element.size();
            const std::string attributes = content.substr(at, content.find('>', at) - at);
            // In the user's space the numbers are lengths, not fractions, and must stay.
            if (!text::contains(attributes, "userSpaceOnUse")) {
                content.replace(at, attributes.size(), inPercentages(attributes));
            }
        }
    }
    return content;
}

/// The rasteriser would skip these without a word.
void refuseUnsupported(std::string_view text) {
    for (const char* element : {"use", "text", "clipPath", "mask", "filter", "pattern", "image"}) {
        // The space or bracket after the name keeps longer names apart: `<textPath>` does not
        // count as `text`.
        if (text::contains(text, format("<{0} ", element)) || text::contains(text, format("<{0}>", element))) {
            throw Error(format("A sprite cannot use the SVG element <{0}>", element));
        }
    }
}

} // namespace

SvgDocument SvgDocument::parse(std::string_view text) {
    const std::size_t open = text.find(kOpen);
    const std::size_t contentStart = text.find('>', open);
    // The last closing tag belongs to the root, so nested elements stay within the content.
    const std::size_t close = text.rfind(kClose);
    // A missing opening tag is caught here as well, because a search that starts from `npos` finds
    // nothing.
    if (contentStart == kNone || close == kNone || close < contentStart) {
        throw Error("Not an SVG document");
    }
    refuseUnsupported(text);
    StartTag tag(text.substr(open + kOpen.size(), contentStart - open - kOpen.size()));
    SvgDocument document;
    document.id = tag.take("id");
    document.sameAs = tag.take("data-same-as");
    const auto box = tag.takeNumbers("viewBox", 4);
    const auto width = tag.takeNumbers("width", 1);
    const auto height = tag.takeNumbers("height", 1);
    if (!box.empty()) {
        document.viewBox = {box[0], box[1], box[2], box[3]};
    }
    // A missing width or height comes from the view box: a box of 24 by 24 with a width of 48
    // gives 48 by 24. Without a box, the size in turn provides one, from the origin.
    document.size = {width.empty() ? document.viewBox.width : width[0],
                     height.empty() ? document.viewBox.height : height[0]};
    if (box.empty()) {
        document.viewBox = {{}, document.size};
    }
    if (const auto slice = tag.takeNumbers("data-slice", 4); !slice.empty()) {
        document.border = {slice[0], slice[1], slice[2], slice[3]};
    }
    if (const auto pivot = tag.takeNumbers("data-pivot", 2); !pivot.empty()) {
        document.pivot = {pivot[0], pivot[1]};
    }
    // Dropped, so that it does not end up on the group; the written roots set their own.
    tag.take("preserveAspectRatio");
    // What is left are styles such as "fill", which the content inherits.
    document.content = "<g" + tag.remaining() + ">";
    document.content.append(text.substr(contentStart + 1, close - contentStart - 1)).append("</g>");
    return document;
}

std::vector<SvgDocument> SvgDocument::children() const {
    std::size_t open = content.find(kOpen);
    const std::size_t defsOpen = content.find("<defs");
    const std::size_t defsClose = content.find(kDefsClose);
    // Only definitions that end before the first nested element are shared. `npos` is the largest
    // value, so these comparisons also fail when there are none.
    const std::string shared = defsOpen < open && defsClose < open
                                   ? content.substr(defsOpen, defsClose + kDefsClose.size() - defsOpen)
                                   : std::string();
    // `parse` begins the content with its group, so the first tag carries the root's styles. The
    // `</g>` added to each child closes it.
    const std::string inheritedStyles = content.substr(0, content.find('>') + 1);
    std::vector<SvgDocument> result;
    while (open != kNone) {
        // The next closing tag is taken as this element's own, so an element of a sheet must not
        // contain another `<svg>`.
        const std::size_t close = content.find(kClose, open);
        if (close == kNone) {
            throw Error("An <svg> element of a sprite sheet is not closed");
        }
        SvgDocument child = parse(std::string_view(content).substr(open, close + kClose.size() - open));
        child.content = shared + inheritedStyles + child.content + "</g>";
        result.push_back(std::move(child));
        open = content.find(kOpen, close);
    }
    return result;
}

std::string SvgDocument::stretchedTo(int width, int height) const {
    return format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" preserveAspectRatio="none">)", width,
                  height, viewBox.x, viewBox.y, viewBox.width, viewBox.height) +
           withMendedGradients(content) + std::string(kClose);
}

bool SvgDocument::isDrawnAlikeInBands() const {
    if (text::contains(content, "userSpaceOnUse")) {
        return false;
    }
    // Gradients are cut out of a copy first, as percentages inside them do not count; any percent
    // sign left over means a length that would be measured on the band.
    std::string outside = content;
    for (const std::string_view element : {"linearGradient", "radialGradient"}) {
        const std::string open = "<" + std::string(element);
        const std::string close = "</" + std::string(element) + ">";
        for (std::size_t at = outside.find(open); at != kNone; at = outside.find(open, at)) {
            const std::size_t tagEnd = outside.find('>', at);
            if (tagEnd == kNone) {
                // A tag that cannot be followed to its end gives the cautious answer.
                return false;
            }
            const bool isEmpty = outside[tagEnd - 1] == '/';
            const std::size_t closing = isEmpty ? tagEnd : outside.find(close, at);
            if (closing == kNone) {
                return false;
            }
            // The text behind moves up to `at`, so the search goes on from the same place.
            outside.erase(at, (isEmpty ? tagEnd + 1 : closing + close.size()) - at);
        }
    }
    return !text::contains(outside, "%");
}

std::string SvgDocument::rowsOf(int width, int height, int first, int count) const {
    // The band's edges fall on whole pixels of the picture only when its view box is written to the last digit.
    const auto exact = [](double value) {
        // The shortest digits that read back as the same double take at most 24 characters.
        char digits[32];
        return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    };
    // For a view box 24 high drawn at 96 rows, a row is 0.25 high; 16 rows from row 32 then start
    // 8 below the top of the box and are 4 high.
    const double rowHeight = double(viewBox.height) / height;
    return format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" preserveAspectRatio="none">)", width,
                  count, exact(viewBox.x), exact(viewBox.y + rowHeight * first), exact(viewBox.width),
                  exact(rowHeight * count)) +
           withMendedGradients(content) + std::string(kClose);
}

} // namespace tw
