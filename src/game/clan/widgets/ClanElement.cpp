/*
 * Fills a clan's row from its meta record: place, colours, rating and the embedded clan card. A
 * row may be filled again with another clan, so each fill replaces the tap handlers. Most widgets
 * are optional and are skipped when the row's layout lacks them, but the card is required.
 */
#include "game/clan/widgets/ClanElement.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanRows.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(ClanElement) {
    TW_MEMBERS(clanInfo);
    TW_OPTIONAL(guiLocalized, elementBack, clanRaiting, clanPosition, positionImg, myPositionIcon, _ratingIcon,
                _rowButton);
}

void ClanElement::SetData(const Ptr<GOClanMeta>& data) {
    setData(data);
    // A separator entry stops here, before its clanInfo is read, and leaves the widgets as they
    // were.
    if (!data->separatorStr.empty()) {
        return;
    }
    const ListColors& colours = GUIConstant::settings()->listColors;
    if (clanPosition) {
        clanPosition->setText(PositionFormatter::FormatPosition(data->position));
        // The sign of the position picks what is shown: 5 shows the place text, -1 shows
        // myPositionIcon instead, and 0 shows neither.
        clanPosition->object()->setActive(data->position > 0);
    }
    if (positionImg) {
        positionImg->setColor(data->isPlayerClan ? GUIConstant::ColorAction() : colours.PlaceBackOther);
    }
    if (myPositionIcon) {
        myPositionIcon->object()->setActive(data->position < 0);
    }
    const GOClanInfo& clan = *data->clanInfo;
    if (_ratingIcon) {
        // Without the clear, each refill would add one more handler to the same button.
        _ratingIcon->onClick.clear();
        _ratingIcon->onClick += bind(this, [this] { Tooltip::show("clan_rating", _ratingIcon); });
        if (clanRaiting) {
            clanRaiting->setText(GUIUtils::formatNumber(clan.score));
        }
    }
    clanInfo->update(clan.id, clan.name, clan.avatar, clan.size, false);
    if (_rowButton) {
        _rowButton->onClick.clear();
        _rowButton->onClick += bind(this, [id = clan.id] { ClanInfoView::showClan(id); });
    }
    if (elementBack) {
        elementBack->setColor(data->isPlayerClan ? colours.BackListMy : colours.BackListOther);
    }
    // Has to follow update, which switches the league badge on; this call hides it again for a
    // clan without a league.
    clanInfo->setLeagueInfo(clan.league);
}

} // namespace tw
