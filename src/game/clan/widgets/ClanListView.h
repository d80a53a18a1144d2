#pragma once

#include "engine/ui/RectTransform.h"
#include "game/clan/widgets/SearchDataSource.h"
#include "game/gui/controls/carousel/RowFactory.h"
#include "game/gui/controls/carousel/RowsView.h"

namespace tw {

/// What every paged list shares, whatever its rows: the scroller, the rows made so far, and the call for the next page
/// when the player scrolls past the last row.
class ClanListViewCore : public RowsView {
    TW_CLASS(ClanListViewCore, RowsView);

    /// The owner decides whether there is a next page.
    Event<> onGetNextElements;

    void clearData();
    int rowCount() const { return _items.count(); }

protected:
    void whenDestroyed() override;
    void keep(const Ref<Component>& row) { _items.push_back(row); }
    /// Makes the carousel anew; it asks for more when a forward swap finds no further entry.
    void listenForEnd(CarouselCore& carousel);

    List<Ref<Component>> _items;
};

/// A paged list of `TRow`s over a `SearchDataSource`: replacing the source's entries rebuilds it, appending a page
/// keeps the scroll position and makes the new entries reachable. The template holds the row template as a hidden
/// child.
template <class TData, class TRow>
class ClanListView : public ClanListViewCore, public RowFactory<TRow, TData> {
public:
    void setDataSource(const Ptr<SearchDataSource<TData>>& dataSource) {
        if (_dataSource) {
            _dataSource->OnUpdate -= bind(this, &ClanListView::onUpdate);
            _dataSource->OnDataUpdate -= bind(this, &ClanListView::onDataUpdate);
        }
        clearData();
        _dataSource = dataSource;
        _dataSource->OnUpdate += bind(this, &ClanListView::onUpdate);
        _dataSource->OnDataUpdate += bind(this, &ClanListView::onDataUpdate);
    }

protected:
    using RowFactory<TRow, TData>::_carousel;

    virtual void initElement(const Ref<TRow>& row) = 0;

    void rowMade(const Ref<TRow>& row) override {
        initElement(row);
        keep(row);
    }

    virtual void onUpdate() {
        clearData();
        if (_carousel) {
            _carousel->Clear();
        }
        _carousel = make<Carousel<TData>>(_scrollRect, this);
        listenForEnd(*_carousel);
        _carousel->ResetScroller();
        _content = make<SharedList<TData>>(_dataSource->items());
        _carousel->Init(_content);
    }

    // The carousel keeps the same list, so that the rows stay where they are.
    void onDataUpdate() {
        if (!_content || _items.empty()) {
            onUpdate();
            return;
        }
        _content->clear();
        _content->append(_dataSource->items());
        _carousel->UpdateCurrentItems();
    }

    void whenDestroyed() override {
        if (_carousel) {
            _carousel->Clear();
        }
        if (_dataSource) {
            _dataSource->OnUpdate -= bind(this, &ClanListView::onUpdate);
            _dataSource->OnDataUpdate -= bind(this, &ClanListView::onDataUpdate);
        }
        ClanListViewCore::whenDestroyed();
    }

    Ptr<SearchDataSource<TData>> _dataSource;
    Ptr<SharedList<TData>> _content;
};

} // namespace tw
