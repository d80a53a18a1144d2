#pragma once

#include "engine/math/Vec.h"
#include "game/gui/controls/lists/DataMarker.h"
#include "game/gui/controls/lists/IItemsListViewModel.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class ILog;
class ItemsListView;
class LayoutGroup;
class ScrollRect;

// A list reports touches on its items to the nearest of these above it, as a rule its window.

class IItemClickedListener : public virtual Object {
public:
    virtual void onItemClicked(const Ref<SceneObject>& item, const Payload& data, const Ref<ItemsListView>& list) = 0;
};

class IItemDoubleClickedListener : public virtual Object {
public:
    virtual void onItemDoubleClicked(const Ref<SceneObject>& item, const Payload& data,
                                     const Ref<ItemsListView>& list) = 0;
};

class IItemHeldListener : public virtual Object {
public:
    virtual void onItemHeld(const Ref<SceneObject>& item, const Payload& data, const Ref<ItemsListView>& list) = 0;
    virtual void onItemHeldCancel(const Ref<SceneObject>& item, const Payload& data,
                                  const Ref<ItemsListView>& list) = 0;
};

/// One item for each entry of a list model, copied from a template into a layout group and kept in step with the model.
/// In a scroll view, an entry is an empty placeholder until it first comes into view. Set `onSetData`, then the model.
class ItemsListView : public GUIView {
    TW_CLASS(ItemsListView, GUIView);

    using ItemObject = const Ref<SceneObject>&;

    /// Flags, in which `None` is a bit of its own.
    enum class ClickType {
        None = 1,
        Hold = 2,
        Click = 4,
        DoubleClick = 8,
        ClickHold = 6,
        ClickDoubleClick = 12,
        ClickDoubleClickHold = 14,
    };

    static constexpr char LogTag[] = "ItemsListView";
    static constexpr char DummyName[] = "Dummy";

    /// The group on this object when not set.
    Ref<LayoutGroup> targetLayout;
    List<Ref<SceneObject>> itemTemplates;
    /// The room that every entry asks for. When zero, a placeholder takes the size of the first template.
    Vec2 itemTemplateSize;
    ClickType clickableItems = ClickType::None;

    /// Needed when there are several templates.
    Delegate<Ref<SceneObject>(const List<Ref<SceneObject>>&, const Payload&)> templateSelection;
    Action<const Payload&, ItemObject> onSetData;
    /// An item shows other data, or its own anew. When empty, `onSetData` is called instead.
    Action<const Payload&, const Payload&, ItemObject> onResetData;
    Action<const Payload&, ItemObject> onSetDummy;
    /// After `onSetData`, for an item that the model announced as added.
    Action<ItemObject> onAdded;
    /// When set, it takes over the destruction of a removed item.
    Action<ItemObject> onRemoving;
    /// After every rebuild.
    Action<> onRefreshList;

    const Ptr<IItemsListViewModel>& viewModel() const { return _viewModel; }
    /// Rebuilds the list. Binding none leaves the items as they are.
    void setViewModel(const Ptr<IItemsListViewModel>& model);
    void refresh();
    void clear();
    /// In display order, placeholders included.
    const List<Ref<DataMarker>>& items() const { return _items; }

    void updateVisibleItems();
    /// Brings the entry to the middle of a vertical scroll view.
    void scrollTo(const Payload& data);
    void scrollOnStart();

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDestroyed() override;

private:
    void frameUpdate() override;
    void lateUpdate() override;

    void unbind();
    void onAddItem(const Payload& data, int index);
    void onRemoveItem(const Payload& data);
    void onReplacedItem(const Payload& dataFrom, const Payload& dataTo, int indexNow);
    int indexOf(const Payload& data) const;

    Ref<LayoutGroup> layout() const;
    void moveTemplateItems();
    Ref<SceneObject> getTemplate(const Payload& data) const;
    Ref<SceneObject> addRealItem(const Payload& data, int index);
    void addDummy(const Payload& data, int index);
    void addItem(ItemObject item, const Payload& data, bool dummy, int index);
    void reserveRoom(ItemObject item, Vec2 size) const;
    void insertEntry(const Ref<DataMarker>& entry, int index);
    void setUpClickable(const Ref<DataMarker>& entry);

    bool isInView(ItemObject item) const;
    void unDummy(int index);
    void showPooled(int index, const List<int>& inView);
    void replace(int indexFrom, int indexTo);

    Ref<ScrollRect> _scrollRect;
    bool _lazyVisualize = true;
    /// When not 0, entries that come into view take over items that have left it, once there are so many.
    int _poolSize = 0;

    LazyInjection<ILog> _log;
    Ptr<IItemsListViewModel> _viewModel;
    List<Ref<DataMarker>> _items;
    List<Ref<SceneObject>> _polledItems;
    /// A rebuild makes the entries up to here real at once.
    int _lastVisibleIndex = -1;
    int _childCount = -1;
    bool _passPending = false;
};
TW_ENUM(ItemsListView::ClickType);

} // namespace tw
