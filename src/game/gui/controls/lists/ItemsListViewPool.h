#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace tw {

/// Recycles copies of one item, which are made beside it. In a batch all items are taken anew, in their old order, and
/// each is switched on or off only once, at its end.
class ItemsPool {
public:
    explicit ItemsPool(Ref<Component> itemTemplate) : _template(std::move(itemTemplate)) {}

    /// Runs on every new copy.
    Action<const Ref<Component>&> SetupItem;

    /// In the order they were taken.
    const List<Ref<Component>>& active() const { return _activeItems; }
    Ref<Component> GetItem();
    /// These two do nothing inside a batch.
    void Recycle(const Ref<Component>& item);
    void RecycleAll();
    void BeginBatch();
    void EndBatch();

private:
    Ref<Component> _template;
    List<Ref<Component>> _itemsStack;
    List<Ref<Component>> _activeItems;
    bool _batchMode = false;
};

template <class ItemType>
class ItemsListViewPool : public ItemsPool {
public:
    explicit ItemsListViewPool(const Ref<ItemType>& itemTemplate) : ItemsPool(itemTemplate) {}

    Ref<ItemType> GetItem() { return ItemsPool::GetItem().template as<ItemType>(); }
};

} // namespace tw
