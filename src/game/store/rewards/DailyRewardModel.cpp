/*
 * Joins the player's started daily-reward packages to their catalogue entries and quests, and
 * sends start and claim requests to the server. The joined list is rebuilt whole whenever the
 * player's package state changes or a quest named by the catalogue changes, and then one event
 * tells listeners to read it again. Requests do not touch the list; it changes only through those
 * two tracked state paths.
 */
#include "game/store/rewards/DailyRewardModel.h"

#include "base/DateTime.h"
#include "base/Fields.h"
#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/data/Position.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/QuestRequests.h"
#include "game/server/requests/StoreRequests.h"

#include <algorithm>

namespace tw {

TW_FIELDS(DailyRewardTemplate, duration, price, quest, slot, picture, glow_pos, glow_pos_info);

DailyRewardModel::DailyRewardModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<ISimpleLibrary<DailyRewardTemplate>> library,
                                   Ptr<IQuestsModel> quests, Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime)
    : ServerModel(std::move(log), std::move(server)),
      _library(std::move(library)),
      _quests(std::move(quests)),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)) {
    // The quests of the whole catalogue are gathered, not just those of packages the player has,
    // so a package started later needs no new registration. This comes before tracking begins,
    // because questsChanged filters by this list.
    for (const std::string& id : _library->keys()) {
        if (const Ptr<DailyRewardTemplate> reward = _library->itemById(id)) {
            _questIds.push_back(reward->quest);
        }
    }
    // Fills the list without raising the event, so currents() is usable as soon as the model
    // exists.
    updateCurrentRewardsStatus();
    stateChangeTrack("daily_rewards", bindWeak(this, &DailyRewardModel::rewardsChanged));
    stateChangeTrack("quests.current", bindWeak(this, &DailyRewardModel::questsChanged));
}

void DailyRewardModel::Dispose() {
    // Cancels with the same path and binding that the constructor registered, so the two places
    // must change together.
    stateChangeTrackCancel("daily_rewards", bindWeak(this, &DailyRewardModel::rewardsChanged));
    stateChangeTrackCancel("quests.current", bindWeak(this, &DailyRewardModel::questsChanged));
    ServerModel::Dispose();
}

void DailyRewardModel::updateCurrentRewardsStatus() {
    _currents.clear();
    for (const auto& [id, reward] : _playerState->state()->daily_rewards) {
        const Ptr<DailyRewardTemplate> item = _library->itemById(id);
        if (!item) {
            continue; // a package that the catalogue does not know cannot be shown
        }
        _currents.push_back({reward, item, _quests->wrapQuest(item->quest), id});
    }
    // The order is by id as text, so "p10" comes before "p2".
    std::stable_sort(_currents.begin(), _currents.end(),
                     [](const DailyRewardWrapper& one, const DailyRewardWrapper& two) { return one.id < two.id; });
    _log->Log(LogTag, "daily_rewards has been updated");
}

void DailyRewardModel::rewardsChanged() {
    updateCurrentRewardsStatus();
    onDailyRewardsChanged();
}

// Runs for changes to any current quest, so it rebuilds only when a changed key, reduced to its
// plain field name, is a package's quest. Several matches in one change still give one rebuild and
// one event.
void DailyRewardModel::questsChanged(const std::string&, const Json& changed) {
    if (!changed.isObject()) {
        return;
    }
    bool ours = false;
    for (const auto& [key, value] : changed.members()) {
        ours = ours || _questIds.contains(std::string(MergeObject::getFieldName(key)));
    }
    if (ours) {
        updateCurrentRewardsStatus();
        onDailyRewardsChanged();
    }
}

int DailyRewardModel::secondsUntilNextRewards() const {
    const DateTime now = _serverTime->nowClientOnServer();
    // Next midnight minus now, on the server-based clock: at 22:30:00 this gives 5400, and exactly
    // at midnight a full 86400.
    return static_cast<int>((now.date().addDays(1) - now).wholeSeconds());
}

// A refused start or claim would otherwise leave the tap without any answer: the reason shows as for every other
// refused request.
void DailyRewardModel::startDailyReward(const std::string& id) {
    sendOnce("start/" + id, SMDailyRewardBuy(id), MessageBoxWindow::refusalNotice());
}

// The server claims by quest, not by package, so the id is first looked up in the catalogue; an
// unknown id sends nothing.
void DailyRewardModel::claimDailyReward(const std::string& id) {
    if (const Ptr<DailyRewardTemplate> reward = _library->itemById(id)) {
        sendOnce("claim/" + id, SMQuestClaimRewards(reward->quest), MessageBoxWindow::refusalNotice());
    }
}

} // namespace tw
