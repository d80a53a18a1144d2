#pragma once

// Where the entries of a `ListView` stand. Positions count from the content's top left corner, with y downwards.

#include "base/Delegate.h"
#include "engine/ui/Insets.h"
#include "game/gui/controls/lists/virtualized/IListViewDataSource.h"

namespace tw {

class ListViewLayout : public virtual Object {
public:
    /// Both ends belong to it.
    struct Range {
        int first = 0;
        int last = -1;
        bool operator==(const Range&) const = default;
    };
    struct Metrics {
        Vec2 ViewportSize;
        Vec2 ItemSize;
        Vec2 ItemSpacing;
        /// Its y is the height of a gap.
        Vec2 ContextSize;
        Insets Padding;
    };

    ListViewLayout(Ptr<IListViewSource> source, const Metrics& metrics);

    /// The offset is the content's: x falls as it scrolls right, and y rises as it scrolls down.
    virtual Range GetVisibleRange(Vec2 scrollOffset, bool poolingItems) const = 0;
    virtual Vec2 GetItemPosition(int index) const = 0;
    virtual Vec2 GetCanvasSize() const = 0;
    /// The top left corners of the gaps.
    virtual List<Vec2> GetExtraPositions() const { return {}; }
    /// The entries have changed.
    virtual void CalculateParameters() {}
    virtual void ChangeSpaceAfterIndex(int, ExtraType) {}

protected:
    int count() const { return _source->Count(); }
    /// From one entry's corner to the next one's.
    Vec2 step() const;
    float lengthOf(int cells, int axis) const;

    Metrics _metrics;

private:
    Ptr<IListViewSource> _source;
};

/// A grid of equal cells.
class ListViewCellLayout : public ListViewLayout {
public:
    using ListViewLayout::ListViewLayout;

    Range GetVisibleRange(Vec2 scrollOffset, bool poolingItems) const override;
    Vec2 GetItemPosition(int index) const override;
    Vec2 GetCanvasSize() const override;

private:
    int itemsPerRow() const;
};

class ListViewHorizontalLayout : public ListViewLayout {
public:
    using ListViewLayout::ListViewLayout;

    Range GetVisibleRange(Vec2 scrollOffset, bool poolingItems) const override;
    Vec2 GetItemPosition(int index) const override;
    Vec2 GetCanvasSize() const override;
};

/// Equal rows with optional gaps. Its range always starts at the first entry.
class ListViewVerticalLayout : public ListViewLayout {
public:
    using ListViewLayout::ListViewLayout;

    Range GetVisibleRange(Vec2 scrollOffset, bool poolingItems) const override;
    Vec2 GetItemPosition(int index) const override;
    Vec2 GetCanvasSize() const override;
    List<Vec2> GetExtraPositions() const override;
    void ChangeSpaceAfterIndex(int index, ExtraType type) override;

private:
    List<int> _spaceAfterIndex;
};

/// Rows of their own heights, which are measured only when their number changes.
class ListViewVerticalAdaptableLayout : public ListViewLayout {
public:
    ListViewVerticalAdaptableLayout(Ptr<IListViewSource> source, const Metrics& metrics,
                                    Delegate<float(int)> preferredHeight);

    Range GetVisibleRange(Vec2 scrollOffset, bool poolingItems) const override;
    Vec2 GetItemPosition(int index) const override;
    Vec2 GetCanvasSize() const override;
    void CalculateParameters() override;

private:
    Delegate<float(int)> _preferredHeight;
    /// The top of each entry, and then the height of them all.
    List<float> _itemsPositions;
};

} // namespace tw
