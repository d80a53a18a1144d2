#pragma once

#include "base/Event.h"
#include "base/List.h"

namespace tw {

/// The entries of a list that grows page by page. Replacing them rebuilds the list that shows them; appending a page
/// extends it where it stands.
template <class T>
class SearchDataSource : public virtual Object {
public:
    /// The entries were replaced.
    Event<> OnUpdate;
    /// Entries were appended.
    Event<> OnDataUpdate;

    int Count() const { return _items.count(); }
    const T& GetItem(int index) const { return _items[index]; }
    const List<T>& items() const { return _items; }

    void UpdateLadder(const List<T>& items, bool addNewItems) {
        if (addNewItems) {
            _items.append(items);
            OnDataUpdate();
        } else {
            _items = items;
            OnUpdate();
        }
    }

private:
    List<T> _items;
};

} // namespace tw
