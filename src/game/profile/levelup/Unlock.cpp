#include "game/profile/levelup/Unlock.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/profile/levelup/ILevelUpModel.h"

namespace tw {

TW_TABLE(Unlock) {
    TW_MEMBERS(_unlockName, _icons);
    TW_OPTIONAL(_unlockIcon);
}

void Unlock::whenCreated() {
    _unlockName->setColor(GUIConstant::ColorAttention());
}

void Unlock::setUnlockName(const std::string& name) {
    object()->getOrAddComponent<GUILocalized>()->translate(_unlockName, name);
}

void Unlock::setIcon(const UnlockItemInfo& info) {
    // A value outside the kinds counts as a plain unlock; a kind whose sprite the template leaves out keeps the icon.
    int index = static_cast<int>(info.type);
    if (index < 0 || index > static_cast<int>(UnlockItemInfo::ListItemTypes::PromoSubscribe)) {
        index = static_cast<int>(UnlockItemInfo::ListItemTypes::Unlock);
    }
    if (_unlockIcon && _icons.hasIndex(index) && _icons[index]) {
        _unlockIcon->setSprite(_icons[index]);
    }
}

} // namespace tw
