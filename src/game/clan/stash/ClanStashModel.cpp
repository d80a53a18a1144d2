/*
 * Sends the stash claims and edits to the server and works out from the player document what the
 * stash pays. Claiming and editing change nothing here themselves; a change under "clan.stash"
 * reaches listeners through clanStashUpdate. The reward shown is the pending salary if there is
 * one, otherwise an estimate from the rank shares, the stash value and the number of members of
 * the player's rank.
 */
#include "game/clan/stash/ClanStashModel.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

ClanStashModel::ClanStashModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState)
    : ServerModel(std::move(log), std::move(server)), _playerState(std::move(playerState)) {
    handleUserState<&ClanStashModel::clanStashUpdate>("clan.stash");
}

void ClanStashModel::claimStash(Action<> onDone) {
    const auto onClaimed = [onDone](const std::string&, const Json&) { onDone.callIfSet(); };
    // A refused claim is told, so that the player knows nothing was paid and may claim again; `onDone` waits for a
    // payment. One claim at a time: a quick tap more before the answer would be refused over the salary just paid.
    sendOnce("claim", SMClaimStash(), MessageBoxWindow::refusalNotice(), UserDiffReceiver(onClaimed), true);
}

void ClanStashModel::editStash(float leader, float firstAssistant, float officer, float member, Action<> onRefused) {
    // Refused shares are told, so that the leader knows they were not changed and may try again.
    const auto refused = [onRefused](const std::string& error) {
        // The message goes first, so the caller's callback runs with the refusal already shown.
        MessageBoxWindow::showRefusal(error);
        onRefused.callIfSet();
    };
    _server->sendMessage(SMEditStashSetting(leader, firstAssistant, officer, member), UserDiffReceiver(), refused);
}

OrderedMap<ClanMemberRank, float> ClanStashModel::getClanStashSettings() const {
    OrderedMap<ClanMemberRank, float> shares;
    const auto setShare = [&](const std::string& rankName, float share) {
        // A rank name that the enum does not know is dropped, so the result holds known ranks
        // only.
        if (const auto rank = enumFromName<ClanMemberRank>(rankName)) {
            shares.set(rank.value(), share);
        }
    };

    // The catalogue's defaults go in first and the clan's own salary settings second, so the order
    // matters: a default of 0.2 with a clan setting of 0.3 ends as 0.3, and a rank the clan has
    // not set keeps its default.
    for (const auto& [rankName, limit] : ClanGOHelper::playerClanData()->stash->limits) {
        setShare(rankName, limit->default_);
    }
    if (const Ptr<Stash> stash = ClanGOHelper::playerClan()->stash; stash && stash->settings) {
        for (const auto& [rankName, share] : stash->settings->salary) {
            setShare(rankName, share);
        }
    }
    return shares;
}

int ClanStashModel::getClanStashValue() const {
    const Ptr<Stash> stash = ClanGOHelper::playerClan()->stash;
    return stash ? stash->value : 0;
}

int ClanStashModel::getMyStashReward() const {
    // A pending salary wins over the estimate, whatever the present shares would give.
    const Ptr<RecompenseHelper> pending = isRewardAvalible();
    return pending ? pending->clan_points : expectedSalary(getClanStashSettings());
}

int ClanStashModel::getMyStashReward(float leader, float firstAssistant, float officer, float member) const {
    return expectedSalary({{ClanMemberRank::clan_leader, leader},
                           {ClanMemberRank::clan_first_assistant, firstAssistant},
                           {ClanMemberRank::clan_officer, officer},
                           {ClanMemberRank::clan_member, member}});
}

Ptr<RecompenseHelper> ClanStashModel::isRewardAvalible() const {
    const Ptr<Stash> stash = ClanGOHelper::playerClan()->stash;
    // A salary object with an empty list counts as no reward, so callers need only test the result
    // for null.
    return stash && stash->salary && !stash->salary->isListEmpty ? stash->salary : nullptr;
}

int ClanStashModel::expectedSalary(const OrderedMap<ClanMemberRank, float>& shares) const {
    const ClanMemberRank rank = ClanGOHelper::getRankMyClanMember(_playerState->id());
    const int peers = ClanGOHelper::playerClanCount().get(rank);
    // The rank's share is cut to whole points before it is divided, and the division drops the
    // remainder too: a stash of 1001 with a share of 0.25 gives 250, and three members get 83
    // each. The test on peers avoids a division by zero when the rank has no members, and gives 0.
    return peers > 0 ? truncateToInt(static_cast<float>(getClanStashValue()) * shares.get(rank)) / peers : 0;
}

} // namespace tw
