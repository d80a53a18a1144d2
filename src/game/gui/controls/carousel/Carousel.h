#pragma once

#include "game/gui/controls/carousel/CarouselCore.h"

namespace tw {

/// Shows a list or a grid of any length with as many item views as fill a `CarouselScroller`, binding them to other
/// elements as the player scrolls. Elements are found by `==`.
///
///     _carousel = make<Carousel<Ptr<Quest>>>(_scroller, this);
///     _carousel->Init(quests);
template <class TData>
class Carousel : public CarouselCore {
public:
    using ItemRef = Ref<ICarouselItem<TData>>;

    /// `environmentInitializer` runs on every new view; `extraItemsCount` rows are made beyond those that fill the
    /// view.
    Carousel(const Ref<CarouselScroller>& scroller, ICarouselFactory<TData>* itemFactory,
             Action<const ItemRef&> environmentInitializer = {}, std::optional<Vec2> overrideSwapSize = {},
             int extraItemsCount = 2)
        : CarouselCore(scroller, overrideSwapSize, extraItemsCount),
          _create(bind(itemFactory, &ICarouselFactory<TData>::Create)),
          _environmentInitializer(std::move(environmentInitializer)) {}

    /// The list stays shared with the caller. Views of an earlier `Init` are not removed: `Clear` first. `cb` runs
    /// after the scroll to `idx`, and so never without one.
    void Init(const Ptr<SharedList<TData>>& data, bool isReversed = false, Action<> cb = {},
              std::optional<int> idx = {}, const CarouselSettings& settings = {}) {
        connect(isReversed, settings);
        if (!data) {
            throw Error("A carousel cannot start without its argument 'data'");
        }
        _data = data;
        createViews(idx, std::move(cb));
    }
    void Init(List<TData> data, bool isReversed = false, Action<> cb = {}, std::optional<int> idx = {},
              const CarouselSettings& settings = {}) {
        Init(make<SharedList<TData>>(std::move(data)), isReversed, std::move(cb), idx, settings);
    }

    const Ptr<SharedList<TData>>& data() const { return _data; }
    /// The view that shows the element, if one does.
    ItemRef itemOf(const TData& element) const {
        for (int place = 0; place < viewCount(); ++place) {
            if (typed(*viewAt(place)).Data() == element) {
                return &typed(*viewAt(place));
            }
        }
        return nullptr;
    }

    /// The rectangle of the element's view, for which all views are made anew if need be. None, and no `cb`, for an
    /// element that is not in the list.
    Ref<RectTransform> ScrollTo(TData element, Action<> cb = {}) {
        const ItemRef item = itemOf(element);
        return item ? scrollToView(item, std::move(cb)) : rebuildAround(_data->indexOf(element), std::move(cb));
    }

    void ReplaceData(TData oldData, TData newData) {
        if (const int index = _data->indexOf(oldData); index >= 0) {
            (*_data)[index] = newData;
        }
        if (const ItemRef item = itemOf(oldData)) {
            show(*item, std::move(newData));
        }
    }

    void UpdateItem(TData itemData) {
        if (const ItemRef item = itemOf(itemData)) {
            item->Clear();
            show(*item, std::move(itemData));
        }
    }

protected:
    static ICarouselItem<TData>& typed(ICarouselView& view) { return static_cast<ICarouselItem<TData>&>(view); }

    Ptr<SharedList<TData>> _data = make<SharedList<TData>>();

private:
    static void show(ICarouselItem<TData>& item, TData element) {
        item.Init(element);
        item.setData(std::move(element));
    }

    int dataCount() const override { return _data->count(); }
    View createView(const Ref<RectTransform>& parent) override {
        const ItemRef item = _create(parent);
        _environmentInitializer.callIfSet(item);
        return item;
    }
    void bindView(ICarouselView& view, int index) override { show(typed(view), (*_data)[index]); }
    void rebindView(ICarouselView& view) override { show(typed(view), typed(view).Data()); }
    bool shows(const ICarouselView& view, int index) const override {
        return static_cast<const ICarouselItem<TData>&>(view).Data() == (*_data)[index];
    }

    Delegate<ItemRef(const Ref<RectTransform>&)> _create;
    Action<const ItemRef&> _environmentInitializer;
};

} // namespace tw
