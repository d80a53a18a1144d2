#include "game/gui/controls/lists/virtualized/ListView.h"

#include "base/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/scene/SceneUtils.h"

namespace tw {
namespace {

constexpr Vec2 kTopLeft{0, 1};

} // namespace

TW_ENUM_VALUES(ListViewLayoutType, Cell, Horizontal, VerticalAdaptable, Vertical);
TW_FIELDS(ListViewCore, itemTemplate, scroll, content, layoutType, Padding, ItemSpacing, ItemSize, ContextSize,
          listPivot, poolingItems);

void ListViewCore::whenCreated() {
    _itemsPool.emplace(templateItem());
    _itemsPool->SetupItem = bind(this, &ListViewCore::SetupPoolItem);
    scroll->onValueChanged += bind(this, &ListViewCore::OnScrollChangeHandler);
    content->setAnchors(kTopLeft, kTopLeft);
    content->setPivot(listPivot);
    SceneUtils::destroyChildren(content);
    setScrollPosition({});
    // A source may have been bound while the window was still switched off.
    UpdateItems(true);
}

void ListViewCore::bindSource(const Ptr<IListViewSource>& source) {
    if (source == _dataSource) {
        return;
    }
    if (_dataSource) {
        _dataSource->OnUpdate.removeAll(this);
        _dataSource->OnDataUpdate.removeAll(this);
        _dataSource->OnShowExtraSpace.removeAll(this);
    }
    _dataSource = source;
    if (!source) {
        return;
    }
    _layout = CreateLayout();
    // Back to the top before placing: placed first, a scrolled list would show the old offset's entries at the top.
    setScrollPosition({});
    onSourceUpdate();
    source->OnUpdate += bind(this, &ListViewCore::onSourceUpdate);
    source->OnDataUpdate += bind(this, &ListViewCore::RefreshOnlyData);
    // The list forwards the gaps to its layout, so a layout it has dropped hears nothing of the old source.
    source->OnShowExtraSpace +=
        bind(this, [this](int index, ExtraType type) { _layout->ChangeSpaceAfterIndex(index, type); });
}

Ptr<ListViewLayout> ListViewCore::CreateLayout() {
    Canvas::forceUpdateCanvases();
    const ListViewLayout::Metrics metrics{scroll->rectTransform()->size(), itemSize(), ItemSpacing, ContextSize,
                                          Padding};
    switch (layoutType) {
    case ListViewLayoutType::Cell:
        return make<ListViewCellLayout>(_dataSource, metrics);
    case ListViewLayoutType::Horizontal:
        return make<ListViewHorizontalLayout>(_dataSource, metrics);
    case ListViewLayoutType::Vertical:
        return make<ListViewVerticalLayout>(_dataSource, metrics);
    case ListViewLayoutType::VerticalAdaptable:
        return make<ListViewVerticalAdaptableLayout>(_dataSource, metrics,
                                                     bind(this, &ListViewCore::getPreferredHeight));
    }
    throw Error("A list view has no such layout");
}

Vec2 ListViewCore::itemSize() const {
    return ItemSize == Vec2() ? RectTransform::of(itemTemplate)->size() : ItemSize;
}

float ListViewCore::getPreferredHeight(int index) {
    itemTemplate->setActive(true);
    fillItem(*templateItem(), index);
    LayoutRebuilder::forceRebuild(itemTemplate);
    const float height = LayoutRebuilder::sizesOf(itemTemplate, 1).preferred;
    itemTemplate->setActive(false);
    return height;
}

void ListViewCore::SetupPoolItem(const Ref<Component>& item) {
    const Ref<RectTransform> rect = RectTransform::of(item);
    item->object()->setParent(content, false);
    rect->setAnchors(kTopLeft, kTopLeft);
    rect->setSizeDelta(itemSize());
}

// Only the uneven column measures anything here; the other layouts take all they need when made.
void ListViewCore::onSourceUpdate() {
    _layout->CalculateParameters();
    RefreshData();
}

void ListViewCore::OnScrollChangeHandler() {
    scrollChange();
    UpdateItems(false);
}

void ListViewCore::RefreshData() {
    UpdateItems(true);
}

// A forced placement fills every item in view again, which is all that new data of the same entries needs.
void ListViewCore::RefreshOnlyData() {
    UpdateItems(true);
}

void ListViewCore::UpdateItems(bool forceUpdate) {
    if (!_itemsPool || !_dataSource) {
        return;
    }
    // Whatever its pivot, the content grows away from its top left corner.
    const Vec2 scrolled = ScrollPosition();
    content->setSizeDelta(_layout->GetCanvasSize());
    setScrollPosition(scrolled);
    const ListViewLayout::Range range = _layout->GetVisibleRange(scrolled, poolingItems);
    if (!forceUpdate && range == _lastVisible) {
        return;
    }
    _lastVisible = range;
    const Vec2 pivot = RectTransform::of(itemTemplate)->pivot();
    const Vec2 pivotShift = itemSize() * Vec2(pivot.x, 1 - pivot.y);
    _itemsPool->BeginBatch();
    for (int index = range.first; index <= range.last; ++index) {
        const Ref<Component> item = _itemsPool->GetItem();
        const Vec2 position = _layout->GetItemPosition(index) + pivotShift;
        RectTransform::of(item)->setAnchoredPosition({position.x, -position.y});
        fillItem(*item, index);
    }
    _itemsPool->EndBatch();
}

void ListViewCore::ScrollTo(int itemIndex) {
    const Vec2 share = _layout->GetItemPosition(itemIndex) / Vec2::max(Vec2::one(), _layout->GetCanvasSize());
    // Positions count downwards, and the scroll view's upwards.
    setScrollOnVector({share.x, 1 - share.y});
}

List<Vec2> ListViewCore::GetExtraPositions() const {
    return _layout->GetExtraPositions();
}

// The scroll offset is the content's left and top edges. Its right edge would put a horizontal list's content
// wholly left of the viewport when the position is reset to zero, since that content grows from its left edge.
Vec2 ListViewCore::ScrollPosition() const {
    return {content->offsetMin().x, content->offsetMax().y};
}

void ListViewCore::setScrollPosition(Vec2 position) {
    content->setAnchoredPosition(content->anchoredPosition() + position - ScrollPosition());
}

void ListViewCore::setScrollOnVector(Vec2 position) {
    scroll->setNormalizedPosition(position);
}

} // namespace tw
