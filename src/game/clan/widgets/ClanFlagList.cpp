/*
 * Builds a row of selectable flags by copying a template item, and keeps one of them chosen. Taps
 * on an item and calls from outside both go through selectFlag, which moves the highlight and then
 * announces the new id.
 */
#include "game/clan/widgets/ClanFlagList.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/gui/controls/choices/FlagItem.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(ClanFlagList, flag);

void ClanFlagList::updateFlagList(const List<std::string>& ids) {
    for (const std::string& id : ids) {
        const Ref<FlagItem> item = GUIUtils::dupe(flag);
        item->object()->setName(id);
        item->setFlagData(id, _clanHelper->getFlagSprite(id));
        item->activateItem(false);
        item->onSelectFlag += bind(this, &ClanFlagList::selectFlag);
        item->object()->setActive(true);
        _flags[id] = item;
    }
    flag->object()->setActive(false);
}

void ClanFlagList::selectFlag(const std::string& flagId) {
    // The fallback below takes the first entry, which an empty list does not have.
    if (_flags.empty()) {
        return;
    }
    const std::string id = _flags.contains(flagId) ? flagId : _flags.begin()->first;
    const Ref<FlagItem> chosen = _flags[id];
    // Choosing the current flag again raises no event.
    if (chosen == _currentSelectedFlag) {
        return;
    }
    chosen->activateItem(true);
    chosen->setTappable(false);
    if (_currentSelectedFlag) {
        _currentSelectedFlag->activateItem(false);
        _currentSelectedFlag->setTappable(true);
    }
    // Stored before the event, so that a listener asking for selectedFlag gets the new choice.
    _currentSelectedFlag = chosen;
    onFlagSelected(id);
}

std::string ClanFlagList::selectedFlag() const {
    return _currentSelectedFlag ? _currentSelectedFlag->flagId() : std::string();
}

} // namespace tw
