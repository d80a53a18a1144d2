/*
 * Answers three questions for a scrolling list: which entries a scroll offset brings into view,
 * where each entry stands, and how big the whole canvas is. Layouts with equal entries derive all
 * of it from the entry count and a fixed step on every call, so a changed count needs no refresh
 * there. The uneven column instead reads a table of tops, so CalculateParameters has to run before
 * its other methods and again whenever the count changes. The equal column also keeps a set of
 * open gaps, which push down the entries below them.
 */
#include "game/gui/controls/lists/virtualized/ListViewLayout.h"

#include "base/Numbers.h"

namespace tw {

ListViewLayout::ListViewLayout(Ptr<IListViewSource> source, const Metrics& metrics)
    : _metrics(metrics), _source(std::move(source)) {
    // Only the item size loses its fraction: 120.8 becomes 120. Spacing and padding stay as given,
    // so a step can still be fractional.
    _metrics.ItemSize = {std::trunc(metrics.ItemSize.x), std::trunc(metrics.ItemSize.y)};
}

Vec2 ListViewLayout::step() const {
    return _metrics.ItemSize + _metrics.ItemSpacing;
}

/// With the padding.
float ListViewLayout::lengthOf(int cells, int axis) const {
    // Spacings stand only between cells, and the clamp keeps zero cells from adding a negative
    // one. Three cells of 100 with spacing 10 and 20 of padding give 300 + 20 + 20 = 340.
    return cells * _metrics.ItemSize[axis] + std::max(0, cells - 1) * _metrics.ItemSpacing[axis] +
           _metrics.Padding.total()[axis];
}

// Cells

// A viewport narrower than one cell still shows one to a row rather than dividing by zero.
int ListViewCellLayout::itemsPerRow() const {
    return std::max(1, truncateToInt(_metrics.ViewportSize.x / _metrics.ItemSize.x));
}

ListViewLayout::Range ListViewCellLayout::GetVisibleRange(Vec2 scrollOffset, bool) const {
    // With a step of 110, offset 250, viewport 400 and 3 to a row, firstRow is 2 and rows is
    // ceil(650 / 110) = 6, counted from the top of the content. That gives entries 6 to 17, cut at
    // the end of the list. Scrolling above the top clamps to row 0.
    const int firstRow = std::max(0, truncateToInt(scrollOffset.y / step().y));
    const int rows = ceilToInt((scrollOffset.y + _metrics.ViewportSize.y) / step().y);
    return {firstRow * itemsPerRow(), std::min(count(), rows * itemsPerRow()) - 1};
}

Vec2 ListViewCellLayout::GetItemPosition(int index) const {
    const Vec2 cell(index % itemsPerRow(), index / itemsPerRow());
    return cell * step() + Vec2(_metrics.Padding.left, _metrics.Padding.top);
}

Vec2 ListViewCellLayout::GetCanvasSize() const {
    // Rounds up so that a part-filled last row counts: 7 entries at 3 to a row make (7 + 2) / 3 =
    // 3 rows.
    return {_metrics.ViewportSize.x, lengthOf((count() + itemsPerRow() - 1) / itemsPerRow(), 1)};
}

// A row

ListViewLayout::Range ListViewHorizontalLayout::GetVisibleRange(Vec2 scrollOffset, bool) const {
    // The offset is negated because x falls while scrolling right: at -250 with a step of 110 and
    // a viewport of 400, the range is 2 to 5.
    return {std::max(0, truncateToInt(-scrollOffset.x / step().x)),
            std::min(count(), ceilToInt((_metrics.ViewportSize.x - scrollOffset.x) / step().x)) - 1};
}

Vec2 ListViewHorizontalLayout::GetItemPosition(int index) const {
    return {index * step().x + _metrics.Padding.left, _metrics.Padding.top};
}

Vec2 ListViewHorizontalLayout::GetCanvasSize() const {
    return {lengthOf(count(), 0), _metrics.ViewportSize.y};
}

// A column

ListViewLayout::Range ListViewVerticalLayout::GetVisibleRange(Vec2 scrollOffset, bool poolingItems) const {
    // The extra 1 keeps one more row ready below the view. Open gaps are left out of the sum; they
    // only push rows down, so the estimate errs towards too many rows. Without pooling the range
    // is the whole list.
    const int reached = ceilToInt((scrollOffset.y + _metrics.ViewportSize.y) / step().y) + 1;
    return {0, (poolingItems ? std::min(count(), reached) : count()) - 1};
}

Vec2 ListViewVerticalLayout::GetItemPosition(int index) const {
    // A gap is numbered by the entry it follows, so it moves entries with a higher index only. Gap
    // -1 stands above the first entry and moves them all.
    const int gapsAbove = _spaceAfterIndex.countIf([&](int gap) { return gap < index; });
    return {_metrics.Padding.left, index * step().y + _metrics.Padding.top + gapsAbove * _metrics.ContextSize.y};
}

Vec2 ListViewVerticalLayout::GetCanvasSize() const {
    // There is a spacing after the last row too, and room for one gap even while none is open.
    const float lastSpacing = count() > 1 ? _metrics.ItemSpacing.y : 0;
    // The first gap is paid for in advance, so opening it leaves the height alone; the second one
    // adds to it.
    const float gaps = _metrics.ContextSize.y * std::max(1, _spaceAfterIndex.count());
    return {_metrics.ItemSize.x, lengthOf(count(), 1) + lastSpacing + gaps};
}

// Worked out from the open gaps rather than gathered while placing: each gap is told once, and its corner counts
// every gap above it whatever order they were opened in.
List<Vec2> ListViewVerticalLayout::GetExtraPositions() const {
    // The position of entry gap + 1 already includes this gap, so going back one gap height lands
    // on its corner. It is plain arithmetic, so it also works for a gap after the last entry.
    return _spaceAfterIndex.map([this](int gap) { return GetItemPosition(gap + 1) - Vec2(0, _metrics.ContextSize.y); });
}

// Works as a toggle: the same call again closes the gap. Context opens it below the entry, any
// other type above it. Closing all is tested on the index rather than on the gap, since gap -1 is
// a valid place above entry 0.
void ListViewVerticalLayout::ChangeSpaceAfterIndex(int index, ExtraType type) {
    const int gap = type == ExtraType::Context ? index : index - 1;
    if (index == -1) {
        _spaceAfterIndex.clear();
    } else if (!_spaceAfterIndex.remove(gap)) {
        _spaceAfterIndex.push_back(gap);
    }
}

// A column of uneven rows

ListViewVerticalAdaptableLayout::ListViewVerticalAdaptableLayout(Ptr<IListViewSource> source, const Metrics& metrics,
                                                                 Delegate<float(int)> preferredHeight)
    : ListViewLayout(std::move(source), metrics), _preferredHeight(std::move(preferredHeight)) {}

void ListViewVerticalAdaptableLayout::CalculateParameters() {
    // The table has one element more than there are entries, so an unbuilt, empty one never
    // matches, even for an empty list. Heights that change while the count stays the same are not
    // measured again.
    if (_itemsPositions.count() == count() + 1) {
        return;
    }
    _itemsPositions = {_metrics.Padding.top};
    for (int index = 0; index < count(); ++index) {
        // After the last entry the bottom padding replaces the spacing, which makes the final
        // element the canvas height. Heights 50 and 80 with top 10, spacing 5 and bottom 20 give
        // 10, 65, 165.
        const float below = index + 1 < count() ? _metrics.ItemSpacing.y : _metrics.Padding.bottom;
        _itemsPositions.push_back(_itemsPositions.back() + _preferredHeight(index) + below);
    }
}

ListViewLayout::Range ListViewVerticalAdaptableLayout::GetVisibleRange(Vec2 scrollOffset, bool) const {
    if (count() == 0) {
        return {-1, -2};
    }
    Range range;
    while (range.first + 1 < count() && _itemsPositions[range.first + 1] <= scrollOffset.y) {
        ++range.first;
    }
    range.last = std::min(range.first, count() - 1);
    // Tests the top of the present last entry, so the range ends one past the last entry that
    // starts in view. With tops 10, 65, 165, offset 70 and viewport 60, it is 1 to 2, though entry
    // 2 starts at 165, below 130.
    while (range.last + 1 < count() && _itemsPositions[range.last] <= scrollOffset.y + _metrics.ViewportSize.y) {
        ++range.last;
    }
    return range;
}

Vec2 ListViewVerticalAdaptableLayout::GetItemPosition(int index) const {
    return {_metrics.Padding.left, _itemsPositions[index]};
}

Vec2 ListViewVerticalAdaptableLayout::GetCanvasSize() const {
    return {_metrics.ViewportSize.x, _itemsPositions[count()]};
}

} // namespace tw
