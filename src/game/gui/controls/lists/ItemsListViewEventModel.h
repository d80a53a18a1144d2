#pragma once

#include "game/gui/controls/lists/ItemsListViewModel.h"

namespace tw {

/// A list model whose changes reach its view one item at a time. An item that the filter hides can be neither removed
/// nor replaced.
template <class T>
class ItemsListViewEventModel : public ItemsListViewModel<T>, public IItemsListViewEventModel {
    using Base = ItemsListViewModel<T>;

public:
    using SameItem = Delegate<bool(const T&, const T&)>;
    using Base::refresh;
    using Base::replace;

    void add(T item) override {
        Base::add(item);
        this->update();
        if (const int index = this->current().indexOf(item); index >= 0) {
            onAdded(item, index);
        }
    }

    /// While there is a filter, `current` keeps the item until the next update.
    void remove(T item) override {
        if (this->current().contains(item)) {
            onRemoving(item);
            Base::remove(item);
        }
    }

    void replace(T itemReplace, T itemReplaceWith) override {
        if (this->current().contains(itemReplace)) {
            Base::replace(itemReplace, itemReplaceWith);
            this->update();
            onRefreshed(itemReplace, itemReplaceWith, this->current().indexOf(itemReplaceWith));
        }
    }

    /// Announces that the item has changed in place.
    void refresh(const T& item) {
        if (const int index = this->current().indexOf(item); index >= 0) {
            onRefreshed(item, item, index);
        }
    }

    /// Comes to the new list by removing, adding and replacing. `sameItem` must be symmetric.
    void replace(List<T> items, const SameItem& sameItem) {
        const List<T> added = notContaining(*this->_listOriginal, items, sameItem);
        const List<T> kept = notContaining(added, items, sameItem);
        for (const T& item : notContaining(items, *this->_listOriginal, sameItem)) {
            remove(item);
        }
        for (const T& item : added) {
            add(item);
        }
        for (const T& item : kept) {
            if (T old{}; this->has([&](const T& other) { return sameItem(other, item); }, old)) {
                replace(old, item);
            }
        }
    }

    /// The items of `searchFor` that have no counterpart in `searchIn`.
    static List<T> notContaining(const List<T>& searchIn, const List<T>& searchFor, const SameItem& sameItem) {
        return searchFor.filter(
            [&](const T& item) { return !searchIn.any([&](const T& other) { return sameItem(other, item); }); });
    }
};

} // namespace tw
