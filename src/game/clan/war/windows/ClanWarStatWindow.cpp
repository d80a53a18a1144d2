/*
 * Puts a clan war's ranking on screen. The window hands the clans and the time left to its battle
 * panel and the rows to its list, whose items turn one member record each into texts and colours.
 * Items are reused, so an item keeps the background colour it was created with, paints over it for
 * a foe, and returns to it when cleared.
 */
#include "game/clan/war/windows/ClanWarStatWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/ships/battle/ShipBattlePanel.h"

namespace tw {

TW_ENUM_VALUES(ClanWarMemberInfo::MemberState, in_battle, alive, destroyed);
TW_FIELDS(ClanWarMemberInfo, isOurClan, isFoeClan, playerId, user, position, points, state);
TW_FIELDS(ClanWarMemberItem, _position, _points, _state);
TW_FIELDS(ClanWarView, _row);
TW_FIELDS(ClanWarStatWindow, _battlePanel, _members);

void ClanWarMemberItem::whenCreated() {
    ClanPersonElement::whenCreated();
    // Taken before a foe's colour can be painted over it, since Clear restores the background from
    // this copy.
    if (backImg) {
        _backImgOrgColor = backImg->color();
    }
}

void ClanWarMemberItem::Init(const Ptr<ClanWarMemberInfo>& info) {
    setData(info);
    recycle();
    bindRow();
    playerId = info->playerId;
    id = info->user ? info->user->id : std::string();
    setIsMyClan(info->isOurClan);
    applyClanOwnership();
    // Foes alone get the enemy background and the warning border; other rows, including those of
    // players whose clan is unknown, take the default look from setCustomback.
    if (info->isFoeClan) {
        if (backImg) {
            backImg->setColor(GUIConstant::settings()->listColors.BackListEnemy);
        }
        setCustomProfileBorder(GUIConstant::ColorWarningAdditional);
    } else {
        setCustomback();
    }
    setUserInfo(info->user);
    _position->setText(PositionFormatter::FormatPosition(info->position));
    const Ptr<ILocalization> texts = service<ILocalization>();
    // The word is chosen by the number, so that it can agree with it: for 3 points, "3" is
    // followed by whatever countWord returns for 3.
    _points->setText(format("{0} {1}", info->points, texts->countWord(ShipsPointsLoc, info->points)));
    // The enum value's own name is the last part of the lookup, so renaming a MemberState value
    // also changes which text is found.
    _state->setText(texts->localizedOrKey("clans/clan_war/statistics/status", enumName(info->state)));
    _state->setColor(info->state == ClanWarMemberInfo::MemberState::destroyed ? GUIConstant::ColorWarningAdditional
                                                                              : Color::white());
}

// The carousel gives the row to another player next: a foe's colours must not stay behind.
void ClanWarMemberItem::Clear() {
    if (profileView) {
        profileView->resetCustomColor();
    }
    if (backImg) {
        backImg->setColor(_backImgOrgColor);
    }
}

void ClanWarStatWindow::setData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan,
                                const Ptr<GOClanInfo>& foeClan, int timeLeft) {
    _battlePanel->updateTimer(timeLeft);
    _battlePanel->updateData(isPlayerAttacker, friendClan, foeClan);
}

void ClanWarStatWindow::setMembersModel(const List<Ptr<ClanWarMemberInfo>>& members) {
    _members->setDataSource(members);
}

} // namespace tw
