#pragma once

#include "base/Record.h"

namespace tw {

/// One of the nine places in a box, for texts, layout groups and anchors.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
TW_ENUM(Alignment);

/// 0 at the left edge, 1 at the right.
constexpr float fractionFromLeft(Alignment alignment) {
    return float(int(alignment) % 3) / 2;
}

/// 0 at the top edge, 1 at the bottom.
constexpr float fractionFromTop(Alignment alignment) {
    return float(int(alignment) / 3) / 2;
}

} // namespace tw
