/*
 * Measures and places children as equal cells in lines. `cellsPerLine()` fixes how long a line is,
 * and from it `cellsAlong()` and `lengthOf()` derive the size of the whole block. Arranging aligns
 * that block and then places the cells one by one.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "base/Fields.h"

namespace tw {
namespace {

constexpr float kRoundingSlack = 0.001f;
constexpr float kMostColumns = 10000;

} // namespace

TW_FIELDS(GridLayoutGroup, _cellSize, _spacing, _columns, _rows);

int GridLayoutGroup::cellsPerLine() const {
    if (_columns > 0 || _rows > 0) {
        return lineAxis() == 0 ? _columns : _rows;
    }
    const float step = std::max(_cellSize.x + _spacing.x, kRoundingSlack);
    // The last cell needs no spacing after it: a room of 320 with cells of 100 and spacing 10
    // gives 330 / 110 = 3 columns. The result is at least 1, as callers divide by it.
    return int(math::clamp((room(0) + _spacing.x) / step + kRoundingSlack, 1, kMostColumns));
}

int GridLayoutGroup::cellsAlong(int axis, int childCount) const {
    const int perLine = cellsPerLine();
    // Rounds up: 7 children at 3 a line need (7 + 2) / 3 = 3 lines.
    return axis == lineAxis() ? std::min(perLine, childCount) : (childCount + perLine - 1) / perLine;
}

float GridLayoutGroup::lengthOf(int axis, int cells) const {
    return cells > 0 ? float(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

LayoutSizes GridLayoutGroup::measureChildren(const Children& children, int axis) const {
    const int count = int(children.size());
    // The column count depends on the width still being settled, so this asks for one cell at
    // least and a single row at best.
    if (axis == 0 && _columns <= 0 && _rows <= 0) {
        return {lengthOf(0, std::min(count, 1)), lengthOf(0, count), 0};
    }
    const float length = lengthOf(axis, cellsAlong(axis, count));
    return {length, length, 0};
}

void GridLayoutGroup::arrangeChildren(const Children& children, int axis) {
    const int count = int(children.size());
    const int perLine = cellsPerLine();
    const float start = alignedStart(axis, lengthOf(axis, cellsAlong(axis, count)));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == lineAxis() ? i % perLine : i / perLine;
        place(*children[std::size_t(i)], axis, start + float(cell) * (_cellSize[axis] + _spacing[axis]),
              _cellSize[axis]);
    }
}

} // namespace tw
