#include "game/gui/controls/layout/LightLayoutGroupManager.h"

#include "base/Fields.h"
#include "game/gui/controls/layout/LightLayoutGroup.h"

namespace tw {

TW_TABLE(LightLayoutGroupLateUpdater) {}

void LightLayoutGroupManager::RegisterLayout(const Ref<LightLayoutGroup>& layout) {
    _layouts.push_back(layout);
}

void LightLayoutGroupManager::UnRegisterLayout(const Ref<LightLayoutGroup>& layout) {
    _layouts.remove(layout);
}

void LightLayoutGroupManager::UpdateLayouts() {
    // By index, since a layout may switch other groups on or off.
    for (int index = 0; index < _layouts.count(); ++index) {
        if (_layouts[index]->needUpdate()) {
            _layouts[index]->OnLateUpdate();
        }
    }
}

} // namespace tw
