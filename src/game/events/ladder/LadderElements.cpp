#include "game/events/ladder/LadderElements.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanRows.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <cstdlib>

namespace tw {

TW_FIELDS(PlayerLadderElement, _positionText, _positionImage, _myPositionIcon);
TW_FIELDS(ClanLadderElement, _powerIcon, _powerText);

std::string powerDeltaText(std::int64_t delta) {
    const std::string number = GUIUtils::formatNumber(std::llabs(delta));
    return delta > 0 ? "+" + number : (delta < 0 ? "-" + number : number);
}

void PlayerLadderElement::SetData(const Ptr<GOUserInfoWrapper>& entry) {
    setUserInfo(entry);
    const int position = entry->data ? entry->data->position : 0;
    _positionText->setText(PositionFormatter::FormatPosition(position));
    _positionText->object()->setActive(position > 0);
    const bool self = entry->id == service<IPlayerState>()->id();
    _positionImage->setColor(self ? GUIConstant::ColorAction() : GUIConstant::settings()->listColors.PlaceBackOther);
    _myPositionIcon->setActive(position < 0);
    if (power) {
        const std::int64_t all = entry->data ? entry->data->power : 0;
        power->setText(isDaily ? powerDeltaText(entry->power_delta) : GUIUtils::formatNumber(all));
    }
    // Only the day's change of power is explained: on the all-time ladder the icon takes no tap, not even the shared
    // row's own tooltip, and a row moved from one tab to the other is set again.
    if (_powerIcon) {
        _powerIcon->onClick.clear();
        _powerIcon->setEnabled(isDaily);
        if (isDaily) {
            _powerIcon->onClick += bind(this, [this] { Tooltip::show("collection_power_change", _powerIcon); });
        }
    }
}

void ClanLadderElement::SetData(const Ptr<GOClanMeta>& entry) {
    ClanElement::SetData(entry);
    // A whole clan's power may pass what 32 bits hold; it is shown as the server counts it, never wrapped.
    const std::int64_t all = entry->clanInfo ? entry->clanInfo->power : 0;
    _powerText->setText(isDaily ? powerDeltaText(entry->power_delta) : GUIUtils::formatNumber(all));
    _powerIcon->onClick.clear();
    _powerIcon->onClick += bind(this, [this] {
        Tooltip::show(isDaily ? "clan_collection_power_change" : "clan_collection_power", _powerIcon);
    });
}

} // namespace tw
