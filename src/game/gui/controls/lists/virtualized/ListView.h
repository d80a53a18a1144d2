#pragma once

#include "game/gui/controls/lists/ItemsListViewPool.h"
#include "game/gui/controls/lists/virtualized/ListViewLayout.h"

namespace tw {

class RectTransform;
class ScrollRect;

enum class ListViewLayoutType { Cell, Horizontal, VerticalAdaptable, Vertical };
TW_ENUM(ListViewLayoutType);

/// Everything that `ListView` does, compiled once. A list class names this as the base of its field table.
class ListViewCore : public Component {
    TW_CLASS(ListViewCore, Component);

    /// Outside the content, whose children are destroyed at creation.
    Ref<SceneObject> itemTemplate;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    ListViewLayoutType layoutType = ListViewLayoutType::Cell;
    Insets Padding;
    Vec2 ItemSpacing;
    Vec2 ItemSize;
    Vec2 ContextSize;
    /// The content's; placing is the same for any pivot, since it counts from the content's top left corner.
    Vec2 listPivot{0, 0};
    bool poolingItems = true;

    virtual void RefreshData();
    void RefreshOnlyData();
    /// Unless forced, it does nothing while the same entries are in view.
    void UpdateItems(bool forceUpdate);
    void ScrollTo(int itemIndex);
    List<Vec2> GetExtraPositions() const;

    /// Of the content's top left corner, from the view's.
    Vec2 ScrollPosition() const;
    void setScrollPosition(Vec2 position);
    /// The scroll view's normalized position.
    void setScrollOnVector(Vec2 position);

protected:
    void bindSource(const Ptr<IListViewSource>& source);
    const Ptr<IListViewSource>& source() const { return _dataSource; }

    virtual Ref<Component> templateItem() const = 0;
    virtual void fillItem(Component& item, int index) = 0;
    virtual void SetupPoolItem(const Ref<Component>& item);
    virtual void scrollChange() {}

    void whenCreated() override;

private:
    Ptr<ListViewLayout> CreateLayout();
    Vec2 itemSize() const;
    float getPreferredHeight(int index);
    void onSourceUpdate();
    void OnScrollChangeHandler();

    Ptr<IListViewSource> _dataSource;
    Ptr<ListViewLayout> _layout;
    std::optional<ItemsPool> _itemsPool;
    ListViewLayout::Range _lastVisible{-1, -1};
};

/// A scroll view whose content is as large as all entries of a data source need, while only those in view have items.
/// `ItemType` is a `ListViewItem<ItemDataType>`.
template <class ItemType, class ItemDataType>
class ListView : public ListViewCore {
public:
    using Source = IListViewDataSource<ItemDataType>;

    Ptr<Source> DataSource() const { return static_cast<Source*>(source().get()); }
    /// Binding none leaves the items as they are.
    void SetDataSource(const Ptr<Source>& dataSource) { bindSource(dataSource); }

private:
    Ref<Component> templateItem() const override { return itemTemplate->template getComponent<ItemType>(); }
    void fillItem(Component& item, int index) override {
        static_cast<ItemType&>(item).SetData(DataSource()->GetItem(index));
    }
};

} // namespace tw
