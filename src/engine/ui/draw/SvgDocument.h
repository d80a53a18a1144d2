#pragma once

#include "engine/ui/Insets.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// What a sprite needs to know of an SVG file: the attributes of its root, and its content as text.
struct SvgDocument {
    /// Throws when the text is no SVG or an attribute is malformed.
    static SvgDocument parse(std::string_view text);

    /// The `<svg id="...">` elements inside this one, in order, each with this one's `<defs>`.
    std::vector<SvgDocument> children() const;
    /// A file that draws this one stretched to exactly this size.
    std::string stretchedTo(int width, int height) const;
    /// A file that draws only the rows [first, first + count) of it at that size, from the top.
    std::string rowsOf(int width, int height, int first, int count) const;
    /// Whether `rowsOf` draws what the whole picture has in those rows: lengths in percent, outside the gradients,
    /// and gradients in the user's space would be measured on the band instead.
    bool isDrawnAlikeInBands() const;

    std::string id;
    /// `data-same-as`: the name of the sprite that this one stands for.
    std::string sameAs;
    Vec2 size;
    Rect viewBox;
    /// `data-slice`: one length for all sides, or left, top, right and bottom.
    Insets border;
    /// `data-pivot`, as fractions from the bottom left corner.
    Vec2 pivot{0.5f, 0.5f};
    std::string content;
};

} // namespace tw
