#include "game/clan/war/windows/ClanWarStatWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/ships/battle/ShipBattlePanel.h"

namespace tw {

TW_ENUM_VALUES(ClanWarMemberInfo::MemberState, in_battle, alive, destroyed);
TW_FIELDS(ClanWarMemberInfo, isOurClan, isFoeClan, userId, name, avatar, position, points, state);
TW_FIELDS(ClanWarMemberItem, _background, _avatar, _name, _position, _points, _state);
TW_FIELDS(ClanWarStatWindow, _battlePanel, _members);

void ClanWarMemberItem::setData(const Ptr<ClanWarMemberInfo>& info) {
    const ListColors& colors = GUIConstant::settings()->listColors;
    _background->setColor(info->isFoeClan ? colors.BackListEnemy
                                          : (info->isOurClan ? colors.BackListMy : colors.BackListOther));
    _avatar->setAvatarData(AvatarViewData::of(info->avatar));
    _name->setText(info->name);
    _position->setText(PositionFormatter::FormatPosition(info->position));
    const Ptr<ILocalization> texts = service<ILocalization>();
    _points->setText(format("{0} {1}", info->points, texts->localizedOrKey(ShipsPointsLoc)));
    _state->setText(texts->localizedOrKey("clans/clan_war/statistics/status", enumName(info->state)));
    _state->setColor(info->state == ClanWarMemberInfo::MemberState::destroyed ? GUIConstant::ColorWarningAdditional
                                                                              : Color::white());
}

void ClanWarStatWindow::whenCreated() {
    GUIDialog::whenCreated();
    _members->onSetData = [](const Payload& info, const Ref<SceneObject>& item) {
        item->setActive(true);
        item->getComponent<ClanWarMemberItem>()->setData(info.object<ClanWarMemberInfo>());
    };
}

void ClanWarStatWindow::setData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan,
                                const Ptr<GOClanInfo>& foeClan, int timeLeft) {
    _battlePanel->updateTimer(timeLeft);
    _battlePanel->updateData(isPlayerAttacker, friendClan, foeClan);
}

void ClanWarStatWindow::setMembersModel(const List<Ptr<ClanWarMemberInfo>>& members) {
    _members->setViewModel(make<ItemsListViewModel<Ptr<ClanWarMemberInfo>>>(members));
}

} // namespace tw
