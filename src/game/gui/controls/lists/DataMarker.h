#pragma once

#include "engine/scene/Component.h"
#include "game/core/Payload.h"

namespace tw {

class RectTransform;

/// Ties an entry of an `ItemsListView` to its data.
class DataMarker : public Component {
public:
    Payload data;
    /// A placeholder, which only keeps the room of an item that has not been in view yet.
    bool dummy = false;

    int childIndex() const { return object()->siblingIndex(); }
    void setChildIndex(int index) { object()->setSiblingIndex(index); }
};

/// On an entry of a grid: the rectangle that stands for it when the list asks what is in view.
class ItemRect : public Component {
public:
    Ref<RectTransform> itemRect;
};

/// A component, such as a tutorial's arrow, hand or tip, whose object is put on a list's entry and must stay with that
/// entry's data when the list exchanges the entry's object.
class IListItemPointer : public virtual Object {};

} // namespace tw
