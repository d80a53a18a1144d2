/*
 * Copies the items to show into a new list, in index order.
 */
#include "game/gui/controls/lists/IItemsListViewModel.h"

namespace tw {

List<Payload> IItemsListViewModel::currentList() const {
    List<Payload> items;
    for (int index = 0; index < count(); ++index) {
        items.push_back(getItem(index));
    }
    return items;
}

} // namespace tw
