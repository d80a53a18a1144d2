#include "game/gui/controls/lists/ItemsListViewPool.h"

#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

Ref<Component> ItemsPool::GetItem() {
    const bool isNew = _itemsStack.empty();
    const Ref<Component> item = isNew ? GUIUtils::dupe(_template) : _itemsStack.takeLast();
    if (isNew) {
        SetupItem.callIfSet(item);
    }
    _activeItems.push_back(item);
    if (!_batchMode) {
        item->object()->setActive(true);
    }
    return item;
}

void ItemsPool::Recycle(const Ref<Component>& item) {
    // A copy, since the caller's may be the list's own entry. An item that is not in use goes back only once: put on
    // the stack twice, it would be handed out twice.
    const Ref<Component> recycled = item;
    if (!_batchMode && _activeItems.remove(recycled)) {
        _itemsStack.push_back(recycled);
        recycled->object()->setActive(false);
    }
}

void ItemsPool::RecycleAll() {
    for (const Ref<Component>& item : _activeItems.snapshot()) {
        Recycle(item);
    }
}

void ItemsPool::BeginBatch() {
    if (std::exchange(_batchMode, true)) {
        return;
    }
    while (!_activeItems.empty()) {
        _itemsStack.push_back(_activeItems.takeLast());
    }
}

void ItemsPool::EndBatch() {
    _batchMode = false;
    for (const Ref<Component>& item : _activeItems) {
        item->object()->setActive(true);
    }
    for (const Ref<Component>& item : _itemsStack) {
        item->object()->setActive(false);
    }
}

} // namespace tw
