#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// The look that tags give to a stretch of text.
struct TextSpanStyle {
    float size = 0;
    /// A factor on the line's natural height.
    float lineHeight = 1;
    /// None for the label's own colour.
    std::optional<Color> color;
    float alpha = 1;
    bool bold = false;
    bool italic = false;
    /// An index into `RichText::links`, or -1.
    int link = -1;
};

struct StyledCharacter {
    char32_t code = 0;
    TextSpanStyle style;
};

/// A text with its tags worked out: b, i, color, alpha, size, line-height, link, br and noparse. A tag left open
/// lasts to the end; whatever is no well-formed tag is shown as it stands.
struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    static RichText parse(std::string_view text, const TextSpanStyle& base);
    /// Every character as it stands, tags included.
    static RichText literal(std::string_view text, const TextSpanStyle& base);

    /// Makes outside text, such as a nickname, safe to put between tags: all of it is shown and none obeyed.
    static std::string escape(std::string_view text);
    /// The characters that `text` shows.
    static std::string stripTags(std::string_view text);
};

} // namespace tw
