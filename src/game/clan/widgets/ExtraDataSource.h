#pragma once

#include "base/List.h"
#include "game/gui/controls/lists/virtualized/IListViewDataSource.h"

namespace tw {

/// The entries of a list of clans or players. Announcing a change (`Update`) first closes the gaps that a list may have
/// opened between its entries, unless gaps of its `type` are the kind that stay.
template <class T>
class ExtraDataSource : public IListViewDataSource<T> {
public:
    ExtraType type = ExtraType::Context;

    int Count() const override { return _items.count(); }
    T GetItem(int index) const override { return _items[index]; }
    const List<T>& items() const { return _items; }

    /// Nothing is announced unless `doFireDataUpdateEvent`, and then only that the entries hold other data.
    void UpdateItems(List<T> items, bool doFireDataUpdateEvent) {
        _items = std::move(items);
        if (doFireDataUpdateEvent) {
            fireDataUpdateEvent();
        }
    }

    void fireDataUpdateEvent() { this->OnDataUpdate(); }

    void Update() override {
        if (type != ExtraType::Space) {
            this->OnShowExtraSpace(-1, type);
        }
        this->OnUpdate();
    }

protected:
    List<T> _items;
};

} // namespace tw
