#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/core/Payload.h"

namespace tw {

/// A list model as `ItemsListView` sees it. An item that is a `Ptr` is read back with `object<T>()`, any other with
/// `as<T>()`.
class IItemsListViewModel : public virtual Object {
public:
    Event<> onRefresh;

    /// These three are about the items to show: sorted and filtered.
    virtual int count() const = 0;
    virtual Payload getItem(int index) const = 0;
    List<Payload> currentList() const;

    virtual bool isSameItem(const Payload& a, const Payload& b) const = 0;
    /// Brings the list up to date, from scratch when forced, and raises `onRefresh`.
    virtual void refresh(bool forceUpdate = false) = 0;
};

/// A model that announces single changes, so that a view can keep its other items.
class IItemsListViewEventModel : public virtual IItemsListViewModel {
public:
    Event<const Payload&, int> onAdded;
    /// While the item is still in the model.
    Event<const Payload&> onRemoving;
    /// From, to, and where that now stands: -1 when the filter hides it.
    Event<const Payload&, const Payload&, int> onRefreshed;
};

} // namespace tw
