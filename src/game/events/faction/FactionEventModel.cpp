#include "game/events/faction/FactionEventModel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/events/GOSchedulerEvents.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/EventRequests.h"

namespace tw {
namespace {

bool areGoalsMet(const StringMap<Ptr<GOFactionMilestoneData>>& goals, const StringMap<int>& counters) {
    for (const auto& [key, goal] : goals) {
        const int* counter = counters.find(key);
        if (goal && !goal->done && (!counter || *counter < goal->goal)) {
            return false;
        }
    }
    return true;
}

AnswerReceiver optionalReceiver(Action<const ServerAnswer&> onDone) {
    return [onDone](const ServerAnswer& answer) { onDone.callIfSet(answer); };
}

} // namespace

FactionEventModel::FactionEventModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                     Ptr<IServerTime> serverTime)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)) {
    handleUserState<&FactionEventModel::dataUpdate>("scheduler_events");
}

std::int64_t FactionEventModel::duration() const {
    return faction_event() ? faction_event()->duration() : 0;
}

Ptr<GOFactionEvent> FactionEventModel::faction_event() const {
    const Ptr<GOSchedulerEvents> events = _playerState->state()->scheduler_events;
    return events ? events->faction : nullptr;
}

Ptr<FactionEventSettings> FactionEventModel::settings() {
    if (!_settings) {
        _settings = IoCHelper::instantiate<FactionEventSettings>();
    }
    return _settings;
}

bool FactionEventModel::isEventActive() const {
    return faction_event() && faction_event()->isRun();
}

bool FactionEventModel::isEventAvalible() const {
    return isEventActive() && faction_event()->tier;
}

std::int64_t FactionEventModel::getTimeLeft() const {
    return faction_event() ? faction_event()->expired_at - _serverTime->nowTimestamp() : 0;
}

// The claim and the purchase each take their button away until the answer: one that the server loses is given up, and
// the way back brings the event as the server has it.
void FactionEventModel::claimFreeReward(Action<const ServerAnswer&> onDone) {
    _server->sendMessage(SMClaimFreeReward(), optionalReceiver(std::move(onDone)), false, true,
                         service<IClientWithUI>()->answerBound());
}

void FactionEventModel::buyReward(Action<const ServerAnswer&> onDone) {
    _server->sendMessage(SMBuyReward(), optionalReceiver(std::move(onDone)), false, true,
                         service<IClientWithUI>()->answerBound());
}

void FactionEventModel::getChanged(Action<const Ptr<RecompenseHandle>&> onDone) {
    if (!onDone) {
        // Nobody will show the reward, and it must not stay hidden.
        onDone = [](const Ptr<RecompenseHandle>& handle) { handle->Dispose(); };
    }
    // The pending-reward service is looked up here rather than given: only this request goes through it.
    service<IRecompenseAccruer>()->sendWithDeferredAccrue(SMGetChanged(), std::move(onDone), nullptr);
}

// The record's counters are an empty map when the server sends none, so a stage whose goals the server has all marked
// done still counts as met without them.
int FactionEventModel::getMilestoneAfterCheck() const {
    if (!isEventAvalible()) {
        return -1;
    }
    const Ptr<GOFactionEvent> event = faction_event();
    const auto& milestones = event->tier->milestones;
    int milestone = event->currentMilestone();
    while (milestones.hasIndex(milestone) && areGoalsMet(milestones[milestone], event->counters)) {
        ++milestone;
    }
    return milestone;
}

bool FactionEventModel::isMessageChangeModel(const Json& diff) const {
    return List<std::string>(diff.keys()).any([](const std::string& key) { return text::contains(key, "faction"); });
}

Ptr<FactionTierData> FactionEventModel::getCurrentSettings() {
    const Ptr<GOFactionEvent> event = faction_event();
    if (!event || !event->tier) {
        return nullptr;
    }
    const List<Ptr<FactionTierData>> tiers = settings()->Data->tiers.get(toString(event->getFaction()));
    return tiers.find([&](const Ptr<FactionTierData>& tier) { return tier->tier == event->tier->tier; });
}

List<Ptr<Requirement>> FactionEventModel::getRequirements() {
    const Ptr<GOFactionEvent> event = faction_event();
    if (event && event->tier && !event->tier->reqs.empty()) {
        return event->tier->reqs;
    }
    const std::string faction = event && !event->faction.empty() ? event->faction : toString(GOHeroFaction::tidewell);
    const List<Ptr<FactionTierData>> tiers = settings()->Data->tiers.get(faction);
    return tiers.empty() ? List<Ptr<Requirement>>() : tiers.front()->reqs;
}

void FactionEventModel::dataUpdate(const Json& diff) {
    if (isMessageChangeModel(diff)) {
        onDataUpdate();
    }
}

} // namespace tw
