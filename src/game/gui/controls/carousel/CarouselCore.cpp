#include "game/gui/controls/carousel/CarouselCore.h"

#include "base/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/gui/controls/carousel/CarouselScroller.h"

namespace tw {
namespace {

constexpr float kSpawnFadeSeconds = 0.25f;

// Our tweens take their time scale one by one: the fade asks for real time itself instead of changing a default that
// every later tween in the game would inherit.
void fadeIn(ObjectArg view) {
    view->getOrAddComponent<CanvasGroup>()->setAlpha(0);
    Tweens::fadeTo(view, 1, {.time = kSpawnFadeSeconds, .ignoreTimeScale = true});
}

float minHeightOf(const ICarouselView& view) {
    return view.Rect()->getComponent<LayoutElement>()->minHeight();
}

} // namespace

Ref<RectTransform> ICarouselView::Rect() const {
    return RectTransform::of(dynamic_cast<const Component*>(this));
}

/// How far the making of the views has come.
struct CarouselCore::Creation {
    std::optional<int> startIndex;
    /// The views counted beyond those that fill the view.
    int extraItems = 0;
    /// The next view goes before the others.
    bool placeFirst = false;
};

CarouselCore::CarouselCore(const Ref<CarouselScroller>& scroller, std::optional<Vec2> overrideSwapSize,
                           int extraItemsCount)
    : _scroller(scroller),
      _overrideSwapSize(overrideSwapSize),
      _extraItemsCount(extraItemsCount),
      _axis(scroller->axis()) {
    Canvas::forceUpdateCanvases();
    _containerSize = scroller->ViewRect()->size()[_axis];
    if (const Ref<LinearLayoutGroup> line = scroller->Content()->getComponent<LinearLayoutGroup>()) {
        _spacing = line->spacing();
    } else {
        measureGrid(*scroller->Content()->getComponent<GridLayoutGroup>());
    }
}

void CarouselCore::measureGrid(GridLayoutGroup& grid) {
    _spacing = grid.spacing()[_axis];
    _cellSize = grid.cellSize();
    _rowMultiplier = std::max(grid.columns(), grid.rows());
    if (_rowMultiplier > 0) {
        return;
    }
    // As many cells as fit whole inside the padding: one fewer on an exact fit leaves a gap, and a padding left out
    // of the sum pushes the last column past the view.
    const int across = 1 - _axis;
    const float room = (_scroller->ViewRect()->size() - grid.padding().total() + grid.spacing())[across];
    _rowMultiplier = std::max(1, floorToInt(room / (grid.cellSize() + grid.spacing())[across]));
    // Swapping whole rows works only while the grid agrees on their length.
    if (_axis == 0) {
        grid.setRows(_rowMultiplier);
    } else {
        grid.setColumns(_rowMultiplier);
    }
}

bool CarouselCore::isLooped() const {
    return _scroller->Looped;
}

bool CarouselCore::isCreating() const {
    return _initializationRoutine && !_initializationRoutine->ready();
}

int CarouselCore::GetIndex(int idx) const {
    const int remainder = modulo(idx, dataCount());
    return remainder < 0 ? remainder + dataCount() : remainder;
}

/// -1 when the element has left the data.
int CarouselCore::indexOf(const Item& item) const {
    if (item.index < dataCount() && shows(*item.view, item.index)) {
        return item.index;
    }
    for (int index = 0; index < dataCount(); ++index) {
        if (shows(*item.view, index)) {
            return index;
        }
    }
    return -1;
}

std::optional<int> CarouselCore::GetFirstIndex() const {
    const int index = _items.empty() ? -1 : indexOf(_items.front());
    return index < 0 ? std::nullopt : std::optional(index);
}

float CarouselCore::CalcSize() const {
    float size = 0;
    for (int place = 0; place < _items.count(); place += _rowMultiplier) {
        // A new view has not been through the layout yet.
        size += _cellSize.value_or(_items[place].view->Rect()->size())[_axis];
        size += place > 0 ? _spacing : 0;
    }
    return size;
}

bool CarouselCore::ScrollVolumeFilled() const {
    return CalcSize() >= _containerSize && _items.count() % _rowMultiplier == 0;
}

// The views

CarouselCore::Item CarouselCore::bound(const View& view, int index) {
    bindView(*view, index);
    return {view, index};
}

void CarouselCore::moveToEnd(const View& view, bool front) const {
    if (front != _reverseItems) {
        view->Rect()->object()->setAsFirstSibling();
    } else {
        view->Rect()->object()->setAsLastSibling();
    }
}

void CarouselCore::hold(const Item& item, bool atFront) {
    moveToEnd(item.view, atFront);
    _items.insertAt(atFront ? 0 : _items.count(), item);
}

void CarouselCore::park(const View& view) {
    // At the far end, where a view that is hidden but still takes room displaces no other.
    moveToEnd(view, false);
    _extraItems.push_back(view);
    setItemVisibility(view, false);
}

void CarouselCore::setItemVisibility(const View& view, bool isVisible) const {
    const Ref<SceneObject> object = view->Rect()->object();
    if (!_settings.changeVisibilityViaGroupCanvas) {
        object->setActive(isVisible);
        return;
    }
    const Ref<CanvasGroup> group = object->getOrAddComponent<CanvasGroup>();
    group->setAlpha(isVisible ? 1 : 0);
    group->setInteractable(isVisible);
    group->setBlocksRaycasts(isVisible);
}

void CarouselCore::UpdateCurrentItems() {
    for (const Item& item : _items.snapshot()) {
        item.view->Clear();
        rebindView(*item.view);
    }
}

void CarouselCore::Clear() {
    _settings = {};
    StopOldInitializationRoutine();
    if (_scroller) {
        _scroller->SetSwapHandlers({}, {});
    }
    ClearItems();
}

void CarouselCore::ClearItems() {
    if (_scroller) {
        _scroller->Clear();
    }
    _extraItems.clear();
    for (const Item& item : std::exchange(_items, {})) {
        if (item.view) {
            item.view->Dispose();
        }
    }
}

// Making the views

void CarouselCore::connect(bool isReversed, const CarouselSettings& settings) {
    _settings = settings;
    _reverseItems = isReversed;
    const CarouselScroller::SwapHandler forward = bind(this, &CarouselCore::SwapForward);
    const CarouselScroller::SwapHandler backward = bind(this, &CarouselCore::SwapBackward);
    _scroller->SetSwapHandlers(isReversed ? backward : forward, isReversed ? forward : backward);
}

void CarouselCore::createViews(std::optional<int> startIndex, Action<> cb) {
    if (dataCount() == 0) {
        return;
    }
    StopOldInitializationRoutine();
    if (_settings.initWithRoutine) {
        _initializationRoutine = service<IHomeThreadHelper>()->executeCoroutine(InitItemsRoutine({startIndex}, cb));
    } else {
        InitItems({startIndex}, std::move(cb));
    }
}

void CarouselCore::StopOldInitializationRoutine() {
    if (const Ptr<ICoroutineState> routine = std::exchange(_initializationRoutine, {})) {
        routine->cancel();
    }
}

Ref<RectTransform> CarouselCore::InitItems(Creation creation, Action<> cb) {
    while (const std::optional<Item> item = createNext(creation)) {
        hold(*item, creation.placeFirst);
    }
    return scrollToStart(creation, std::move(cb));
}

Routine CarouselCore::InitItemsRoutine(Creation creation, Action<> cb) {
    while (_scroller) {
        const std::optional<Item> item = createNext(creation);
        if (!item) {
            break;
        }
        if (_settings.animateOnSpawn) {
            fadeIn(item->view->Rect());
        }
        if (!_settings.deferredWait) {
            co_await nextFrame;
        }
        if (item->view) {
            hold(*item, creation.placeFirst);
        }
        if (_settings.deferredWait && viewCount() < dataCount()) {
            co_await nextFrame;
        }
    }
    _initializationRoutine = nullptr;
    if (_scroller) {
        scrollToStart(creation, cb);
        onInitEnd();
    }
}

/// A looped carousel alternates between the two sides of its start; any other runs to the end of the data, and only
/// then goes before its start. Once the view is filled, spares stand in for what is missing at the end.
std::optional<CarouselCore::Item> CarouselCore::createNext(Creation& creation) {
    while (viewCount() < dataCount() && tryVolumeFilled(creation)) {
        int index = creation.startIndex.value_or(0);
        if (!_items.empty()) {
            const bool ranOut = indexOf(_items.back()) == dataCount() - 1 && creation.extraItems == 0;
            creation.placeFirst = isLooped() ? viewCount() % 2 == 0 : creation.placeFirst || ranOut;
            index = creation.placeFirst ? indexOf(_items.front()) - 1 : indexOf(_items.back()) + 1;
        }
        const View view = createView(_scroller->Content());
        if (isLooped() || (index >= 0 && index < dataCount())) {
            return bound(view, GetIndex(index));
        }
        park(view);
        creation.extraItems = std::max(creation.extraItems, 1);
    }
    return std::nullopt;
}

/// Whether a further view is wanted.
bool CarouselCore::tryVolumeFilled(Creation& creation) const {
    const bool goesBeforeLoopStart = isLooped() && viewCount() % 2 == 0;
    if (creation.extraItems == 0 && (!ScrollVolumeFilled() || goesBeforeLoopStart)) {
        return true;
    }
    return creation.extraItems++ < _rowMultiplier * _extraItemsCount;
}

// Scrolling

Ref<RectTransform> CarouselCore::scrollToStart(const Creation& creation, Action<> cb) {
    const int place = _items.findIndex([&](const Item& item) { return item.index == creation.startIndex; });
    return place < 0 ? nullptr : scrollToView(viewAt(place), std::move(cb));
}

Ref<RectTransform> CarouselCore::scrollToView(const View& view, Action<> cb) {
    _scroller->ScrollTo(view->Rect(), std::move(cb));
    return view->Rect();
}

Ref<RectTransform> CarouselCore::rebuildAround(int index, Action<> cb) {
    if (index < 0) {
        return nullptr;
    }
    StopOldInitializationRoutine();
    ClearItems();
    return InitItems({index}, std::move(cb));
}

void CarouselCore::ResetScroller() {
    _scroller->StopMovement();
    _scroller->Content()->setAnchoredPosition({});
}

void CarouselCore::AddScrollDelta(float x, float y) {
    _scroller->AddScrollDelta({x, y});
}

// Swapping

Vec2 CarouselCore::swapSizeOf(const View& view) const {
    return _overrideSwapSize.value_or(view->Rect()->size()) + Vec2(_spacing, _spacing);
}

std::optional<Vec2> CarouselCore::SwapForward() {
    if (isCreating() || _items.empty() || dataCount() == 0) {
        return std::nullopt;
    }
    int index = indexOf(_items.back());
    if (!isLooped() && index >= dataCount() - 1) {
        swapUpdate();
        swapEnd();
        return std::nullopt;
    }
    const Vec2 size = swapSizeOf(viewAt(0));
    List<View> row;
    while (row.count() < _rowMultiplier && !_items.empty()) {
        row.push_back(_items.takeFirst().view);
        row.back()->Clear();
    }
    for (const View& view : row) {
        if (++index < dataCount() || isLooped()) {
            hold(bound(view, GetIndex(index)), false);
        } else {
            park(view);
        }
    }
    swapUpdate();
    return size;
}

std::optional<Vec2> CarouselCore::SwapBackward() {
    const std::optional<int> firstIndex = isCreating() ? std::nullopt : indexToSwapBackFrom();
    if (!firstIndex) {
        return std::nullopt;
    }
    const List<View> row = takeRowForFront();
    placeRowAtFront(row, *firstIndex);
    // The content must make room for the view as large as its new element makes it.
    LayoutRebuilder::flush();
    const Vec2 size = swapSizeOf(row.front());
    swapUpdate();
    return size;
}

/// The first view's place in the data, unless there is nothing before it.
std::optional<int> CarouselCore::indexToSwapBackFrom() {
    if (_items.empty() || dataCount() == 0) {
        return std::nullopt;
    }
    const int index = indexOf(_items.front());
    if (index > 0 || isLooped()) {
        return index;
    }
    swapUpdate();
    return std::nullopt;
}

List<CarouselCore::View> CarouselCore::takeRowForFront() {
    List<View> row;
    while (row.count() < _rowMultiplier && !_extraItems.empty()) {
        row.push_back(_extraItems.takeLast());
    }
    while (row.count() < _rowMultiplier && !_items.empty()) {
        row.push_back(_items.takeLast().view);
        row.back()->Clear();
    }
    return row;
}

void CarouselCore::placeRowAtFront(const List<View>& row, int firstIndex) {
    for (const View& view : row) {
        if (--firstIndex >= 0 || isLooped()) {
            setItemVisibility(view, true);
            hold(bound(view, GetIndex(firstIndex)), true);
        } else {
            park(view);
        }
    }
}

// Live messages

void CarouselCore::showInsertedHead(bool mayAddView, float slack) {
    if (_items.empty()) {
        // A running routine starts at the head anyway.
        if (!isCreating()) {
            InitItems({}, {});
        }
        return;
    }
    // Asked before a short chat gains its view: a view for the new message at the bottom must stand next to the one
    // showing the message before it. Views swapped away from the head would leave the messages between them without
    // a view, and scrolling back binds the new message anyway. A short chat holds, as a rule, a view for every message,
    // and so passes here wherever it is scrolled.
    const bool showsNewest = indexOf(_items.back()) <= viewCount();
    if (!showsNewest || indexOf(_items.front()) == 0) {
        return;
    }
    // A short chat gains one view, for the new message alone: running the making of views again from the head would
    // bind messages that already have a view a second time.
    if (mayAddView && CalcSize() - slack < _containerSize) {
        hold(bound(createView(_scroller->Content()), 0), true);
        return;
    }
    for (int place = 0; place < std::min(viewCount(), dataCount()); ++place) {
        _items[place] = bound(viewAt(place), place);
    }
}

std::optional<Vec2> CarouselCore::swapBackwardUneven() {
    const std::optional<int> firstIndex = indexToSwapBackFrom();
    if (!firstIndex) {
        return std::nullopt;
    }
    const List<View> row = takeRowForFront();
    // A view that comes back is shown the way the settings hide it, so a view hidden by its canvas group is not left
    // transparent on an active object.
    const Vec2 size = swapSizeOf(row.front());
    const float takenHeight = minHeightOf(*row.back());
    placeRowAtFront(row, *firstIndex);
    const Vec2 difference(0, takenHeight - minHeightOf(*viewAt(0)));
    swapUpdate();
    _scroller->Content()->setAnchoredPosition(_scroller->Content()->anchoredPosition() + difference);
    return size;
}

} // namespace tw
