#pragma once

#include "game/clan/widgets/ExtraDataSource.h"

namespace tw {

/// The entries of a list that grows page by page. Replacing them rebuilds the list that shows them; appending a page
/// extends it where it stands.
template <class T>
class SearchDataSource : public ExtraDataSource<T> {
public:
    void UpdateLadder(const List<T>& items, bool addNewItems) {
        if (addNewItems) {
            this->_items.append(items);
            this->fireDataUpdateEvent();
        } else {
            this->UpdateItems(items, false);
            this->Update();
        }
    }
};

} // namespace tw
