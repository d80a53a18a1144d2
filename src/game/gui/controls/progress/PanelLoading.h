#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IGUILoader.h"

namespace tw {

/// Makes the panel, active, as the next sibling of `appendAfter`, unless `instance` holds one.
template <class T>
void loadPanelAfter(ObjectArg appendAfter, Ref<T>& instance) {
    if (!instance) {
        instance = service<IGUILoader>()->loadPanel<T>(appendAfter->parent());
        instance->object()->setSiblingIndex(appendAfter->siblingIndex() + 1);
        instance->object()->setActive(true);
    }
}

} // namespace tw
