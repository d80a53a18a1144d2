#include "game/clan/events/ClanEventsModel.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/json/MergeObject.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

ClanEventsModel::ClanEventsModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState>)
    : ServerModel(std::move(log), std::move(server), true) {
    handleUserState<&ClanEventsModel::clanStoreUpdate>("clan.store");
    handleUserState<&ClanEventsModel::clanEventsUpdate>("clan.events");
    handleUserState<&ClanEventsModel::clanEventsUpdate>("clan.events_finished");
    handleUserState<&ClanEventsModel::clanAvailableEventsUpdate>("clan.events_available");
}

void ClanEventsModel::activateEvent(const std::string& eventId) {
    _server->sendMessage(SMClanEventActivate(eventId));
}

void ClanEventsModel::claimEventReward(const std::string& eventId, Action<> onFailed) {
    const auto failed = [onFailed](const std::string&) { onFailed.callIfSet(); };
    // The claim holds the player's input: an answer that the server loses is given up, as any that holds it. A claim
    // tapped again before the answer is not sent: the server would refuse it over the reward that the first one pays.
    sendOnce("claim/" + eventId, SMClanEventClaimReward(eventId), failed, [](const std::string&, const Json&) {});
}

// The document's merge has already removed a finished event sent with the remove command, so this handler serves both
// paths: it only tells.
void ClanEventsModel::clanEventsUpdate(const Json& diff) {
    for (const std::string& key : diff.keys()) {
        onClanEventUpdate(std::string(MergeObject::getFieldName(key)));
    }
    onClanEventsUpdate();
}

} // namespace tw
