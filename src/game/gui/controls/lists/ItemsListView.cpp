#include "game/gui/controls/lists/ItemsListView.h"

#include "base/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrolling.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/Utils.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjectExtensions.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr Vec2 kTopCenter{0.5f, 1};

// The first pointer of each kind (a tutorial's arrow, hand and tip) goes with the entry's data.
void movePointers(ObjectArg from, ObjectArg to) {
    List<const std::type_info*> moved;
    for (const Ref<IListItemPointer>& pointer : from->getComponentsInChildren<IListItemPointer>()) {
        const std::type_info* kind = &typeid(*pointer);
        if (moved.contains(kind)) {
            continue;
        }
        moved.push_back(kind);
        const Ref<Transform> transform = pointer.as<Component>()->transform();
        const Vec3 position = transform->localPosition();
        transform->object()->setParent(to, false);
        transform->setLocalPosition(position);
    }
}

/// It reads the entry's data at the time of the touch, since an item may come to show other data.
template <class Listener>
Action<> reporter(const Ref<ItemsListView>& list, const Ref<DataMarker>& entry,
                  void (Listener::*report)(const Ref<SceneObject>&, const Payload&, const Ref<ItemsListView>&)) {
    return bind(entry, [list, entry, report] {
        const Payload data = entry->data;
        const auto tell = [&](const Ref<Listener>& listener) { ((*listener).*report)(entry->object(), data, list); };
        SceneUtils::sendMessageUp<Listener>(entry, tell, true);
    });
}

} // namespace

TW_ENUM_VALUES(ItemsListView::ClickType, None, Hold, Click, DoubleClick, ClickHold, ClickDoubleClick,
               ClickDoubleClickHold);

TW_TABLE(ItemsListView) {
    TW_MEMBERS(itemTemplateSize, clickableItems, _lazyVisualize, _poolSize);
    TW_OPTIONAL(targetLayout, itemTemplates, _scrollRect);
}

// Life cycle

void ItemsListView::whenCreated() {
    GUIView::whenCreated();
    moveTemplateItems();
    if (_scrollRect) {
        _scrollRect->onValueChanged += bind(this, &ItemsListView::updateVisibleItems);
    }
}

void ItemsListView::whenEnabled() {
    GUIView::whenEnabled();
    // Only a list that is itself the scrolled content can have moved out of view while it was off.
    _passPending = _passPending || (_scrollRect && _scrollRect->content().get() == rectTransform().get());
}

void ItemsListView::whenDestroyed() {
    unbind();
    GUIView::whenDestroyed();
}

void ItemsListView::frameUpdate() {
    const int count = object()->childCount();
    if (_scrollRect && count < _childCount) {
        _lastVisibleIndex = std::max(-1, _lastVisibleIndex + count - _childCount);
        _passPending = true;
    }
    _childCount = count;
}

// Passes wait for the late step, after the frame's additions and removals, and run once however many asked for one.
void ItemsListView::lateUpdate() {
    if (_passPending) {
        updateVisibleItems();
    }
}

// The model

void ItemsListView::unbind() {
    if (_viewModel) {
        _viewModel->onRefresh.removeAll(this);
    }
    if (const Ptr<IItemsListViewEventModel> events = _viewModel.as<IItemsListViewEventModel>()) {
        events->onAdded.removeAll(this);
        events->onRemoving.removeAll(this);
        events->onRefreshed.removeAll(this);
    }
    _viewModel = nullptr;
}

void ItemsListView::setViewModel(const Ptr<IItemsListViewModel>& model) {
    // A copy, since the caller's may be this view's own field.
    const Ptr<IItemsListViewModel> wanted = model;
    unbind();
    if (!wanted) {
        return;
    }
    _viewModel = wanted;
    wanted->onRefresh += bind(this, &ItemsListView::refresh);
    refresh();
    if (const Ptr<IItemsListViewEventModel> events = wanted.as<IItemsListViewEventModel>()) {
        events->onAdded += bind(this, &ItemsListView::onAddItem);
        events->onRemoving += bind(this, &ItemsListView::onRemoveItem);
        events->onRefreshed += bind(this, &ItemsListView::onReplacedItem);
    }
}

void ItemsListView::refresh() {
    _log->LogFormat(LogTag, "[{1}] refreshing '{0}' items...", _viewModel->count(), name());
    clear();
    const bool allReal = !_lazyVisualize || !_scrollRect;
    for (const Payload& data : _viewModel->currentList()) {
        if (allReal || _items.count() <= _lastVisibleIndex) {
            addRealItem(data, _items.count());
        } else {
            addDummy(data, _items.count());
        }
    }
    TryReady();
    onRefreshList.callIfSet();
}

void ItemsListView::clear() {
    moveTemplateItems();
    SceneObjectExtensions::RemoveAllChildren(layout());
    _items.clear();
    _polledItems.clear();
}

// Entries that are objects match by identity; the model decides for entries held by value.
int ItemsListView::indexOf(const Payload& data) const {
    return _items.findIndex([&](const Ref<DataMarker>& entry) {
        return entry && (_viewModel ? _viewModel->isSameItem(entry->data, data)
                                    : data.object<Object>() && entry->data.object<Object>() == data.object<Object>());
    });
}

void ItemsListView::onAddItem(const Payload& data, int index) {
    _log->LogFormat(LogTag, "[{1}] child with index '{0}' adding", index, name());
    if (_scrollRect && _lastVisibleIndex < index) {
        addDummy(data, index);
    } else {
        onAdded.callIfSet(addRealItem(data, index));
    }
}

void ItemsListView::onRemoveItem(const Payload& data) {
    const int index = indexOf(data);
    if (index < 0) {
        _log->LogFormat(LogTag, "[{0}] an item was not found by data when removing", name());
        return;
    }
    const Ref<DataMarker> entry = _items.removeAt(index);
    _log->LogFormat(LogTag, "[{1}] child with index '{0}' removing", entry->childIndex(), name());
    _polledItems.remove(entry->object());
    _lastVisibleIndex = std::max(-1, _lastVisibleIndex - 1);
    if (entry->dummy || !onRemoving) {
        SceneUtils::disableDestroy(entry);
    } else {
        onRemoving(entry->object());
    }
}

void ItemsListView::onReplacedItem(const Payload& dataFrom, const Payload& dataTo, int indexNow) {
    const int index = indexOf(dataFrom);
    if (index < 0) {
        _log->LogFormat(LogTag, "[{0}] an item was not found by data when replacing", name());
        return;
    }
    // The filter hides what the entry became, so it leaves the list.
    if (indexNow < 0) {
        onRemoveItem(dataFrom);
        return;
    }
    const Ref<DataMarker> entry = _items[index];
    _log->LogFormat(LogTag, "[{2}] child with index '{0}' replacing to index '{1}'", entry->childIndex(), indexNow,
                    name());
    entry->data = dataTo;
    if (index != indexNow) {
        _items.removeAt(index);
        insertEntry(entry, indexNow);
    }
    if (entry->dummy) {
        if (!_scrollRect || _lastVisibleIndex >= indexNow) {
            unDummy(_items.indexOf(entry));
        }
        onSetDummy.callIfSet(dataTo, entry->object());
    } else if (onResetData) {
        onResetData(dataFrom, dataTo, entry->object());
    } else {
        onSetData(dataTo, entry->object());
    }
}

// The entries

Ref<LayoutGroup> ItemsListView::layout() const {
    return targetLayout ? targetLayout : getComponent<LayoutGroup>();
}

/// Templates may be written inside the list, where clearing it would destroy them.
void ItemsListView::moveTemplateItems() {
    for (const Ref<SceneObject>& itemTemplate : itemTemplates) {
        if (itemTemplate && (itemTemplate->parent() == object() || itemTemplate->parent() == layout()->object())) {
            itemTemplate->setActive(false);
            itemTemplate->setParent(object()->parent(), false);
        }
    }
}

Ref<SceneObject> ItemsListView::getTemplate(const Payload& data) const {
    return itemTemplates.count() > 1 ? templateSelection(itemTemplates, data) : itemTemplates.front();
}

Ref<SceneObject> ItemsListView::addRealItem(const Payload& data, int index) {
    const Ref<SceneObject> item = instantiate(getTemplate(data), layout());
    GUIUtils::initFontLocalization(item);
    addItem(item, data, false, index);
    setUpClickable(item->getComponent<DataMarker>());
    item->setActive(true);
    onSetData(data, item);
    return item;
}

void ItemsListView::addDummy(const Payload& data, int index) {
    const Ref<SceneObject> dummy = RectTransform::create(DummyName, layout())->object();
    const Ref<RectTransform> sample = itemTemplates.empty() ? nullptr : RectTransform::of(itemTemplates.front());
    // Without a fixed size the placeholder takes the template's own, so the list is as long before its items are made.
    if (sample) {
        RectTransform::of(dummy)->setSizeDelta(itemTemplateSize == Vec2() ? sample->size() : itemTemplateSize);
    }
    addItem(dummy, data, true, index);
    onSetDummy.callIfSet(data, dummy);
}

void ItemsListView::addItem(ItemObject item, const Payload& data, bool dummy, int index) {
    GUIUtils::defaults(item, layout());
    if (itemTemplateSize != Vec2()) {
        reserveRoom(item, itemTemplateSize);
    }
    const Ref<DataMarker> entry = item->getOrAddComponent<DataMarker>();
    entry->data = data;
    entry->dummy = dummy;
    insertEntry(entry, index);
}

void ItemsListView::reserveRoom(ItemObject item, Vec2 size) const {
    if (layout().as<GridLayoutGroup>()) {
        const Ref<RectTransform> rect = RectTransform::create("ItemRect", item);
        rect->setAnchors(kTopCenter, kTopCenter);
        rect->setPivot(kTopCenter);
        rect->setSizeDelta(size);
        item->getOrAddComponent<ItemRect>()->itemRect = rect;
        return;
    }
    const Ref<LayoutElement> element = item->getOrAddComponent<LayoutElement>();
    element->setMinWidth(size.x);
    element->setPreferredWidth(size.x);
    element->setMinHeight(size.y);
    element->setPreferredHeight(size.y);
}

/// The object goes before its follower's: its own index would not do, as removed items may still be among the siblings.
void ItemsListView::insertEntry(const Ref<DataMarker>& entry, int index) {
    index = std::min(index, _items.count());
    entry->object()->setAsLastSibling();
    if (index < _items.count() && _items[index]) {
        entry->setChildIndex(_items[index]->childIndex());
    }
    _items.insertAt(index, entry);
    _passPending = true;
}

void ItemsListView::setUpClickable(const Ref<DataMarker>& entry) {
    if (clickableItems == ClickType::None) {
        return;
    }
    const Ref<ButtonExtended> button = entry->object()->getOrAddComponent<ButtonExtended>();
    button->setInteractable(true);
    if (Utils::checkFlag(clickableItems, ClickType::Click)) {
        button->onClickSingle += reporter(this, entry, &IItemClickedListener::onItemClicked);
    }
    if (Utils::checkFlag(clickableItems, ClickType::DoubleClick)) {
        button->onClickDouble += reporter(this, entry, &IItemDoubleClickedListener::onItemDoubleClicked);
    }
    if (Utils::checkFlag(clickableItems, ClickType::Hold)) {
        button->onHold += reporter(this, entry, &IItemHeldListener::onItemHeld);
        button->onHoldCancel += reporter(this, entry, &IItemHeldListener::onItemHeldCancel);
    }
}

// What is in view

// Any overlap counts: an entry taller than the viewport can show with none of its corners inside it.
bool ItemsListView::isInView(ItemObject item) const {
    const Ref<ItemRect> marker = item->getComponent<ItemRect>();
    const Ref<RectTransform> viewport = _scrollRect->viewport();
    const Rect bounds = Scrolling::boundsIn(*viewport, marker ? *marker->itemRect : *RectTransform::of(item));
    return viewport->rect().overlaps(bounds) || viewport->rect().contains(bounds.center());
}

void ItemsListView::updateVisibleItems() {
    if (!_scrollRect || !object()->activeInHierarchy() || !isReady()) {
        return;
    }
    LayoutRebuilder::flush();
    // Every entry is judged in every pass: going on only from the last entry made real would leave as placeholders the
    // entries that a quick scroll carried past.
    // Judged first: an item that is made has no place until the next layout.
    List<int> inView;
    for (int index = 0; index < _items.count(); ++index) {
        if (_items[index] && isInView(_items[index]->object())) {
            inView.push_back(index);
        }
    }
    for (const int index : inView) {
        if (_poolSize == 0) {
            unDummy(index);
            _lastVisibleIndex = std::max(_lastVisibleIndex, index);
        } else if (_items[index]->dummy) {
            showPooled(index, inView);
        }
    }
    _passPending = false;
}

void ItemsListView::unDummy(int index) {
    if (!_items[index]->dummy) {
        return;
    }
    const Ref<DataMarker> dummy = _items.removeAt(index);
    const Ref<SceneObject> item = addRealItem(dummy->data, index);
    _polledItems.push_back(item);
    movePointers(dummy, item);
    SceneUtils::disableDestroy(dummy);
}

/// Takes the pooled item whose turn it is, or the next one that is out of view. A pool too small for the view grows.
void ItemsListView::showPooled(int index, const List<int>& inView) {
    for (int tries = 0; _polledItems.count() >= _poolSize && tries < _polledItems.count(); ++tries) {
        const Ref<SceneObject> item = _polledItems[(index + tries) % _polledItems.count()];
        const int itemIndex = _items.indexOf(item->getComponent<DataMarker>());
        if (!inView.contains(itemIndex)) {
            replace(itemIndex, index);
            return;
        }
    }
    unDummy(index);
}

/// The real item and the placeholder at these places change places, and their data stays where it was.
void ItemsListView::replace(int indexFrom, int indexTo) {
    const Ref<DataMarker> item = _items[indexFrom];
    const Ref<DataMarker> dummy = _items[indexTo];
    std::swap(item->data, dummy->data);
    std::swap(_items[indexFrom], _items[indexTo]);
    const int itemPlace = item->childIndex();
    item->setChildIndex(dummy->childIndex());
    dummy->setChildIndex(itemPlace);

    const std::string itemName = item->object()->name();
    item->object()->setName(dummy->object()->name());
    dummy->object()->setName(itemName);
    movePointers(item, dummy);
    onSetData(item->data, item->object());
}

// Scrolling

void ItemsListView::scrollTo(const Payload& data) {
    const int index = indexOf(data);
    if (index < 0) {
        _log->LogFormat(LogTag, "[{0}] an item was not found by data when scrolling to it", name());
        return;
    }
    const Ref<ScrollRect> scroll = _scrollRect ? _scrollRect : object()->parent()->getComponent<ScrollRect>();
    Canvas::forceUpdateCanvases();
    LayoutRebuilder::forceRebuild(this);
    const float height = scroll->rectTransform()->size().y;
    if (rectTransform()->size().y <= height) {
        return;
    }
    const Ref<RectTransform> entry = RectTransform::of(_items[index]);
    const float entryY = Scrolling::boundsIn(*rectTransform(), *entry).pointAt(entry->pivot()).y;
    const float y = -entryY - (height / 2 - layout()->padding().top);
    // Only the height moves: these lists scroll up and down, and an entry off the list's centre line (a grid's
    // column) would otherwise push the whole list sideways.
    rectTransform()->setAnchoredPosition({rectTransform()->anchoredPosition().x, y});
}

void ItemsListView::scrollOnStart() {
    rectTransform()->setAnchoredPosition({});
}

} // namespace tw
