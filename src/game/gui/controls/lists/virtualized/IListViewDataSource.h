#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

/// Where a gap opens: after the entry, or before it.
enum class ExtraType { Context, Space };

/// The part of a data source that does not depend on its entries.
class IListViewSource : public virtual Object {
public:
    /// The entries have changed. It must be raised whenever their number has.
    Event<> OnUpdate;
    /// The same entries hold other data.
    Event<> OnDataUpdate;
    /// Opens or closes a gap at an entry; -1 closes all.
    Event<int, ExtraType> OnShowExtraSpace;

    virtual int Count() const = 0;
    /// Has the source announce its changes.
    virtual void Update() = 0;
};

template <class ItemType>
class IListViewDataSource : public IListViewSource {
public:
    virtual ItemType GetItem(int index) const = 0;
};

/// The base of an item of a `ListView`, over the kind of component that the item is: a view, for a row that other lists
/// show too. A derived class names `Base` as the base of its field table.
template <class DataType, class Base = Component>
class ListViewItem : public Base {
public:
    virtual void SetData(const DataType& data) = 0;
    virtual void SetPreview(const DataType&) {}
};

} // namespace tw
