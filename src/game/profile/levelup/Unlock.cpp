#include "game/profile/levelup/Unlock.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/profile/levelup/ILevelUpModel.h"

namespace tw {

TW_FIELDS(Unlock, _unlockName, _unlockIcon, _icons);

void Unlock::whenCreated() {
    _unlockName->setColor(GUIConstant::ColorAttention());
}

void Unlock::setUnlockName(const std::string& name) {
    object()->getOrAddComponent<GUILocalized>()->translate(_unlockName, name);
}

void Unlock::setIcon(const UnlockItemInfo& info) {
    if (const int index = static_cast<int>(info.type); _icons.hasIndex(index) && _icons[index]) {
        _unlockIcon->setSprite(_icons[index]);
    }
}

} // namespace tw
