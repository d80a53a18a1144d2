/*
 * Ranks the players of one clan war and opens the ranking in its window. The foe clan's id and the
 * war's id are stored first, because the choice of player records and the marking of foes read
 * them later. Each record is then joined with what the users library knows of that player, and the
 * joined rows are sorted and numbered before the window gets them.
 */
#include "game/clan/war/windows/ClanWarStatPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/core/IGUIManager.h"
#include "game/ships/battle/ShipBattlePanel.h"

#include <algorithm>

namespace tw {

ClanWarStatPresenter::ClanWarStatPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanWarModel> clanWarModel,
                                           Ptr<IPlayerState> playerState, Ptr<IUsersLibrary> usersLibrary)
    : _guiManager(std::move(guiManager)),
      _clanWarModel(std::move(clanWarModel)),
      _playerState(std::move(playerState)),
      _usersLibrary(std::move(usersLibrary)) {}

void ClanWarStatPresenter::init(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan,
                                const Ptr<GOClanInfo>& foeClan, int timeLeft, int friendCount, int foeCount,
                                const std::string& warId) {
    // Without a foe clan the id stays empty, and buildMembers then marks no row as a foe.
    _foeClanId = foeClan ? foeClan->id : std::string();
    _warId = warId;
    _view = _guiManager->loadWindow<ClanWarStatWindow>();
    _view->setData(isPlayerAttacker, friendClan, foeClan, timeLeft);
    _view->setMembersModel(buildMembers());
    _view->battlePanel()->updatePlayersCount(friendCount, foeCount);
    _view->show();
}

StringMap<Ptr<GOClanWarUser>> ClanWarStatPresenter::players() const {
    if (_warId.empty()) {
        return _clanWarModel->getPlayersData();
    }
    // A war that the clan does not hold, or one without data, leaves this map empty, so the
    // ranking has no rows.
    StringMap<Ptr<GOClanWarUser>> players;
    const Ptr<GOClanWar> war = ClanGOHelper::playerClan()->wars.get(_warId);
    if (war && war->data) {
        for (const Ptr<GOClanWarSide>& side : {war->data->attackers, war->data->defenders}) {
            // A null side counts as a side without players.
            for (const auto& [id, player] : side ? side->users : StringMap<Ptr<GOClanWarUser>>()) {
                players.set(id, player);
            }
        }
    }
    return players;
}

namespace {

// A player whose user data is not in the library sorts by his id instead of his name.
std::string nameOf(const ClanWarMemberInfo& info) {
    return info.user->data ? info.user->data->name : info.user->id;
}

} // namespace

// More ships sunk first; then those fighting, those afloat and those sunk; then by name.
List<Ptr<ClanWarMemberInfo>> ClanWarStatPresenter::buildMembers() const {
    using State = ClanWarMemberInfo::MemberState;
    List<Ptr<ClanWarMemberInfo>> members;
    const std::string ownClan = ClanGOHelper::playerClan()->id;
    for (const auto& [playerId, record] : players()) {
        const auto info = make<ClanWarMemberInfo>();
        const Ptr<GOUserInfo> user = _usersLibrary->users->users_info.get(playerId);
        const std::string clanId = user && user->clan ? user->clan->id : std::string();
        // The test for an empty id matters here: a player of unknown clan would otherwise equal an
        // empty _foeClanId and be marked as a foe.
        info->isOurClan = !clanId.empty() && clanId == ownClan;
        info->isFoeClan = !clanId.empty() && clanId == _foeClanId;
        info->playerId = _playerState->id();
        info->user = make<GOUserInfoWrapper>();
        info->user->id = playerId;
        info->user->data = user;
        info->points = record ? record->victory : 0;
        // A missing record counts as destroyed, and on_battle matters only while live is not 0.
        // With live 2, an on_battle of 1 gives in_battle and 0 gives alive; with live 0 the state
        // is destroyed whatever on_battle says.
        info->state = !record || record->live == 0 ? State::destroyed
                                                   : (record->on_battle == 1 ? State::in_battle : State::alive);
        members.push_back(info);
    }
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        if (a->points != b->points) {
            return a->points > b->points;
        }
        if (a->state != b->state) {
            // This compares the enum's declaration order, so reordering MemberState changes the
            // ranking.
            return a->state < b->state;
        }
        return nameOf(*a) < nameOf(*b);
    });
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Places are given after the sort and start at 1. Equal points do not share a place: two
        // leaders with 3 points each get 1 and 2.
        members[static_cast<std::ptrdiff_t>(i)]->position = static_cast<int>(i) + 1;
    }
    return members;
}

} // namespace tw
