#pragma once

#include "base/Record.h"
#include "engine/math/Rect.h"

namespace tw {

/// Distances inwards from the four edges of a rectangle: paddings and the borders of a sliced sprite.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Vec2 total() const { return {left + right, top + bottom}; }
    constexpr Rect shrink(const Rect& rect) const { return {rect.min() + Vec2(left, bottom), rect.size() - total()}; }
    constexpr bool operator==(const Insets&) const = default;
};
TW_STRUCT(Insets);

} // namespace tw
