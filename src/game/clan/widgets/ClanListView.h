#pragma once

#include "engine/ui/RectTransform.h"
#include "game/clan/widgets/SearchDataSource.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class CarouselScroller;

/// What every paged list shares, whatever its rows: the scroller, the rows made so far, and the call for the next page
/// when the player scrolls past the last row.
class ClanListViewCore : public GUIView {
    TW_CLASS(ClanListViewCore, GUIView);

    /// The owner decides whether there is a next page.
    Event<> onGetNextElements;

    void clearData();
    int rowCount() const { return _items.count(); }

protected:
    void whenDestroyed() override;
    void keep(const Ref<Component>& row) { _items.push_back(row); }
    /// Makes the carousel anew; it asks for more when a forward swap finds no further entry.
    void listenForEnd(CarouselCore& carousel);

    Ref<CarouselScroller> _scrollRect;
    Ref<SceneObject> _emptyText;
    List<Ref<Component>> _items;
};

/// A paged list of `TRow`s over a `SearchDataSource`: replacing the source's entries rebuilds it, appending a page
/// keeps the scroll position and makes the new entries reachable. The template holds the row template as a hidden
/// child.
template <class TData, class TRow>
class ClanListView : public ClanListViewCore, public ICarouselFactory<TData> {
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

    Ref<ICarouselItem<TData>> Create(const Ref<RectTransform>& parent) override {
        const Ref<TRow> row = instantiate(rowTemplate(), parent);
        row->object()->setActive(true);
        initElement(row);
        keep(row);
        return row;
    }

    /// Every shown row binds its entry again.
    void updateCurrentItems() {
        if (_carousel) {
            _carousel->UpdateCurrentItems();
        }
    }

protected:
    virtual const Ref<TRow>& rowTemplate() const = 0;
    virtual void initElement(const Ref<TRow>& row) = 0;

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
    Ptr<Carousel<TData>> _carousel;
    Ptr<SharedList<TData>> _content;
};

} // namespace tw
