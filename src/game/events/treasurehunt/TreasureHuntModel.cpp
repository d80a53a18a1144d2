/*
 * Answers questions about the hunt from the player's state and the server's clock, and passes
 * changes of the document on to listeners. The checks build on each other: a schedule, then a list
 * of events with time left, then a list that is not empty, then a match with the active event. The
 * clock alone can end the hunt, but `onEventFinished` waits for the next "thunt" update, which
 * compares the fresh answer with `_isActive`.
 */
#include "game/events/treasurehunt/TreasureHuntModel.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/EventRequests.h"

namespace tw {

// `_isActive` must stay the last member: its first value comes from `isEventsAvalible`, which
// reads `_playerState` and `_serverTime`. A hunt already running at construction can thus still be
// reported as finished.
TreasureHuntModel::TreasureHuntModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                     Ptr<IUsersLibrary> usersLibrary, Ptr<IServerTime> serverTime,
                                     Ptr<IClientWithUI> clientWithUI,
                                     Ptr<ISimpleLibrary<TreasureHuntEventTemplate>> eventLibrary)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _usersLibrary(std::move(usersLibrary)),
      _serverTime(std::move(serverTime)),
      _clientWithUI(std::move(clientWithUI)),
      _thuntEventLibrary(std::move(eventLibrary)),
      _isActive(isEventsAvalible()) {
    handleUserState<&TreasureHuntModel::treasureHuntUpdate>("thunt");
    handleUserState<&TreasureHuntModel::missionsAciveUpdate>("missions.active");
    handleMessage<&TreasureHuntModel::treasureHuntLogUpdate>("treasure_hunt_data");
}

Ptr<GOTreasureHunt> TreasureHuntModel::hunt() const {
    return _playerState->state()->thunt;
}

// A schedule implies a hunt, so callers that have tested `schedule()` use `hunt()` without a
// further check.
Ptr<GOTreasureHuntActiveEventInfo> TreasureHuntModel::schedule() const {
    return hunt() ? hunt()->event_active : nullptr;
}

std::int64_t TreasureHuntModel::duration() const {
    return schedule() ? schedule()->duration() : 0;
}

bool TreasureHuntModel::isPremium() const {
    return isEventsActive() && schedule()->type == GOTreasureHuntTypes::treasure_hunt_premium;
}

void TreasureHuntModel::runEvent(const std::string& id, Action<const ServerAnswer&> callback) {
    _clientWithUI->sendWithUIBlock(SM_TH_RunEvent(id), AnswerReceiver(std::move(callback)));
}

void TreasureHuntModel::getLog() {
    _server->sendMessage(SM_TH_GetLog());
}

void TreasureHuntModel::claim(Action<const Ptr<RecompenseHelper>&> onDone, Action<const std::string&> onError) {
    const auto claimed = [onDone](const std::string&, const Json& diff) {
        onDone.callIfSet(ServerMessageUtility::rewardFromUser(diff));
    };
    // The treasure shows only with the answer: one that the server pays and loses would leave it waiting here and
    // claimed there, so it is given up, and the way back brings the hunt as the server has it.
    _server->sendMessage(SM_TH_Claim(), claimed, std::move(onError), true, {}, _clientWithUI->answerBound());
}

bool TreasureHuntModel::isEventsActive() const {
    // The last second still counts: with `expired_at` 1000, the hunt is active at 1000 (0 left)
    // and over at 1001 (-1 left).
    return schedule() && hunt()->available && getTimeLeft() >= 0;
}

bool TreasureHuntModel::isEventsAvalible() const {
    return isEventsActive() && !hunt()->available->empty();
}

bool TreasureHuntModel::isEventAvalible(const std::string& id) const {
    return isEventsAvalible() && hunt()->active && hunt()->active->ident == id;
}

bool TreasureHuntModel::hasCurrentReward() const {
    // The clock plays no part here, so a reward can still be waiting after the hunt has ended.
    return hunt() && hunt()->rewards && hunt()->rewards->rewards;
}

void TreasureHuntModel::loadLogUsersInfo(Action<> onLoad) {
    // Without a log, `onLoad` is not called at all.
    if (!hunt() || !hunt()->log) {
        return;
    }
    List<std::string> userIds;
    for (const Ptr<GOTreasureHuntLogItem>& entry : *hunt()->log) {
        // A player with several log entries is asked for once.
        if (entry && !userIds.contains(entry->user_id)) {
            userIds.push_back(entry->user_id);
        }
    }
    _usersLibrary->getUsers(onLoad, false, true, userIds);
}

std::int64_t TreasureHuntModel::getTimeLeft() const {
    // The 0 for a missing schedule would pass the `>= 0` test in `isEventsActive`, which is why
    // that method tests the schedule first.
    return schedule() ? schedule()->expired_at - _serverTime->nowTimestamp() : 0;
}

List<Ptr<Requirement>> TreasureHuntModel::getRequirements() {
    List<std::string> ids = _thuntEventLibrary->keys();
    ids.sort();
    return ids.empty() ? List<Ptr<Requirement>>() : _thuntEventLibrary->itemById(ids.front())->reqs;
}

void TreasureHuntModel::treasureHuntUpdate() {
    onDataUpdate();
    // Only the step from available to not available raises the event; further updates after the
    // end compare false with false and stay silent. Listeners of `onDataUpdate` have already run
    // by then.
    const bool wasActive = std::exchange(_isActive, isEventsAvalible());
    if (wasActive && !_isActive) {
        onEventFinished();
    }
}

} // namespace tw
