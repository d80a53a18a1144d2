#pragma once

#include "base/OrderedMap.h"
#include "base/Record.h"
#include "engine/math/Color.h"

#include <optional>

namespace tw {

/// A template's own colours by key, written as a map: `_colors: {sale: danger, bonus: go}`.
/// A map rather than a list of id and colour pairs, so a key cannot be given twice; templates are written as text,
/// with no editor state to keep beside the colours.
struct ColorsMap {
    /// A missing key is warned of and gives the default, or else white.
    Color GetColor(const std::string& id, std::optional<Color> defaultColor = {}) const;
    Color operator[](const std::string& id) const { return GetColor(id); }

    StringMap<Color> colors;
};

} // namespace tw
