/*
 * Reports a tap by its id and draws the state it is given. A tap alone changes no look here: that
 * waits until something calls `activateItem`.
 */
#include "game/gui/controls/choices/FlagItem.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_TABLE(FlagItem) {
    TW_MEMBERS(flag, selected, button, isFlagDeselected, id);
    TW_OPTIONAL(back, glow);
}

void FlagItem::whenCreated() {
    // Reads `id` at the tap, so a later `setFlagData` needs no new binding.
    button->onClick += bind(this, [this] { onSelectFlag(id); });
}

void FlagItem::setFlagData(std::string flagId, const Ptr<Sprite>& sprite) {
    id = std::move(flagId);
    flag->setSprite(sprite);
}

void FlagItem::activateItem(bool isActive) {
    selected->setActive(isActive);
    if (back) {
        back->setColor(isActive ? GUIConstant::CheckedElement : GUIConstant::UnCheckedFlag);
    }
    if (glow) {
        glow->setActive(isActive);
    }
}

void FlagItem::setTappable(bool tappable) {
    button->setInteractable(tappable);
}

} // namespace tw
