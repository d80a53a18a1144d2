#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace tw {

/// Gives every child one cell size and fills rows from the top left. It has as many columns as fit, unless their
/// number is set; with a set number of rows it fills columns instead.
class GridLayoutGroup : public LayoutGroup {
    TW_CLASS(GridLayoutGroup, LayoutGroup);

public:
    Vec2 cellSize() const { return _cellSize; }
    void setCellSize(Vec2 size) { change(_cellSize, size); }
    Vec2 spacing() const { return _spacing; }
    void setSpacing(Vec2 spacing) { change(_spacing, spacing); }
    /// 0 when not set.
    int columns() const { return _columns; }
    void setColumns(int columns) { change(_columns, columns); }
    int rows() const { return _rows; }
    void setRows(int rows) { change(_rows, rows); }

    /// How many cells a row holds at the present width, or a column when the rows are set.
    int cellsPerLine() const;

protected:
    LayoutSizes measureChildren(const Children& children, int axis) const override;
    void arrangeChildren(const Children& children, int axis) override;

private:
    int lineAxis() const { return _rows > 0 && _columns <= 0 ? 1 : 0; }
    int cellsAlong(int axis, int childCount) const;
    float lengthOf(int axis, int cells) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
    int _rows = 0;
};

} // namespace tw
