#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Routine.h"
#include "engine/math/Vec.h"
#include "game/gui/controls/carousel/ICarouselItem.h"

#include <optional>

namespace tw {

class CarouselScroller;
class GridLayoutGroup;
class ICoroutineState;

struct CarouselSettings {
    /// Spare views are hidden by their canvas group instead of being switched off.
    bool changeVisibilityViaGroupCanvas = false;
    /// One view is made in each frame.
    bool initWithRoutine = false;
    /// In the routine, each view fades in.
    bool animateOnSpawn = false;
    /// In the routine, a view takes its place before the frame's wait instead of after.
    bool deferredWait = false;
};

/// Everything that `Carousel` does, in terms of positions in its data, so that it is compiled once.
class CarouselCore : public virtual Object {
public:
    /// After every swap, and when one finds an end of the data.
    Event<> swapUpdate;
    /// A forward swap found the end of the data.
    Event<> swapEnd;
    /// The routine has made the last view.
    Event<> onInitEnd;

    /// Every view shows its element anew.
    void UpdateCurrentItems();
    /// Removes the views and lets go of the scroller, until the next `Init`.
    void Clear();
    void ClearItems();
    void StopOldInitializationRoutine();
    /// Stops the scroller and puts its content at the start.
    void ResetScroller();
    void AddScrollDelta(float x, float y);
    /// The position in the data of the first view's element.
    std::optional<int> GetFirstIndex() const;
    /// The length of the held views along the scroll axis.
    float CalcSize() const;
    bool ScrollVolumeFilled() const;

    /// These move one row of views to the other end, and give the size by which the content must shift.
    std::optional<Vec2> SwapForward();
    virtual std::optional<Vec2> SwapBackward();

protected:
    using View = Ref<ICarouselView>;

    CarouselCore(const Ref<CarouselScroller>& scroller, std::optional<Vec2> overrideSwapSize, int extraItemsCount);

    virtual int dataCount() const = 0;
    virtual View createView(const Ref<RectTransform>& parent) = 0;
    virtual void bindView(ICarouselView& view, int index) = 0;
    virtual void rebindView(ICarouselView& view) = 0;
    virtual bool shows(const ICarouselView& view, int index) const = 0;

    void connect(bool isReversed, const CarouselSettings& settings);
    void createViews(std::optional<int> startIndex, Action<> cb);
    Ref<RectTransform> scrollToView(const View& view, Action<> cb);
    Ref<RectTransform> rebuildAround(int index, Action<> cb);
    int viewCount() const { return _items.count(); }
    const View& viewAt(int place) const { return _items[place].view; }

    // For lists that grow at their head and whose views differ in height; see `ChatCarousel`.
    void showInsertedHead(bool mayAddView, float slack);
    std::optional<Vec2> swapBackwardUneven();

private:
    struct Item {
        View view;
        /// Where its element stood when it was bound. Only a hint, which spares a search: others may edit the list.
        int index = 0;
    };
    struct Creation;

    void measureGrid(GridLayoutGroup& grid);
    bool isLooped() const;
    bool isCreating() const;
    int GetIndex(int idx) const;
    int indexOf(const Item& item) const;
    Vec2 swapSizeOf(const View& view) const;
    Item bound(const View& view, int index);
    void hold(const Item& item, bool atFront);
    void moveToEnd(const View& view, bool front) const;
    void park(const View& view);
    void setItemVisibility(const View& view, bool isVisible) const;
    std::optional<int> indexToSwapBackFrom();
    List<View> takeRowForFront();
    void placeRowAtFront(const List<View>& row, int firstIndex);

    Ref<RectTransform> InitItems(Creation creation, Action<> cb);
    Routine InitItemsRoutine(Creation creation, Action<> cb);
    std::optional<Item> createNext(Creation& creation);
    bool tryVolumeFilled(Creation& creation) const;
    Ref<RectTransform> scrollToStart(const Creation& creation, Action<> cb);

    Ref<CarouselScroller> _scroller;
    std::optional<Vec2> _overrideSwapSize;
    int _extraItemsCount;
    int _axis;
    float _containerSize = 0;
    float _spacing = 0;
    int _rowMultiplier = 1;
    std::optional<Vec2> _cellSize;

    CarouselSettings _settings;
    bool _reverseItems = false;
    /// In the order of the data.
    List<Item> _items;
    List<View> _extraItems;
    Ptr<ICoroutineState> _initializationRoutine;
};

} // namespace tw
