#include "game/events/pair/EventHeroTaskModel.h"

#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/Coupling.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/EventRequests.h"

namespace tw {
namespace {

enum CardEntry { kCardHero, kCardChance, kCardCount, kCardEntrySize };

bool isSamePair(List<std::string> first, List<std::string> second) {
    first.sort();
    second.sort();
    return first == second;
}

} // namespace

EventHeroTaskModel::EventHeroTaskModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                       const Ptr<IEventDispatcher>& dispatcher, Ptr<IServerTime> serverTime,
                                       Ptr<IHeroesLibrary> heroesLibrary)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)),
      _heroesLibrary(std::move(heroesLibrary)) {
    handleUserState<&EventHeroTaskModel::eventsChanged>("scheduler_events");
    handleUserState<&EventHeroTaskModel::sendedUpdate>("scheduler_events.coupling.sended");
    handleUserState<&EventHeroTaskModel::pairsChanged>("scheduler_events.coupling.pairs");
    dispatcher->addEventListener(GlobalEventsName::LevelUp, bindWeak(this, [this] { onEventUpdate(); }));
}

Ptr<Coupling> EventHeroTaskModel::coupling() const {
    const Ptr<GOSchedulerEvents> events = _playerState->state()->scheduler_events;
    return events ? events->coupling : nullptr;
}

bool EventHeroTaskModel::isEventActive() const {
    using enum SchedulerStatus;
    const SchedulerStatus status = coupling() ? coupling()->status : none;
    return status == run || status == active || status == complete;
}

bool EventHeroTaskModel::isClaimAvalible() const {
    return bool(coupling());
}

bool EventHeroTaskModel::isEventAvailable() const {
    const Ptr<Coupling> event = coupling();
    const Ptr<Requirement> requirement = event && !event->reqs.empty() ? event->reqs.front() : nullptr;
    return requirement && RequirementsHelper::checkRequirement(*requirement, _playerState->state()->level);
}

std::int64_t EventHeroTaskModel::duration() const {
    return coupling() ? coupling()->expired_at - coupling()->started_at : 0;
}

std::int64_t EventHeroTaskModel::getTimeLeft() const {
    return coupling() ? coupling()->expired_at - _serverTime->nowTimestamp() : 0;
}

void EventHeroTaskModel::preparePair(const std::string& hero_1, const std::string& hero_2) {
    _preparedHeroes = {hero_1, hero_2};
    // Only a request with a receiver is watched for a slow connection.
    _server->sendMessage(SMMCouplingPrepare(_preparedHeroes), [] {});
}

// Sending and skipping are the player's own taps, and their results come only as diffs of the coupling event. A refused
// one changes nothing the window could show, so without the notice the tap would seem lost; every refused request of
// the player's says why in the same box, the only answer these two requests are given. The preparation waits for the
// send's answer: one that the server loses is given up, and the way back brings the event as the server has it.
void EventHeroTaskModel::sendPair() {
    _server->sendMessage(SMMCouplingSend(_currentPair), UserDiffReceiver(), MessageBoxWindow::refusalNotice(), false,
                         {}, service<IClientWithUI>()->answerBound());
}

void EventHeroTaskModel::skipHeroTask() {
    _server->sendMessage(SMMCouplingSkip(), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

// The cards show with the claim's answer, so one that the server loses is given up as the send's is. A claim asked for
// while one is under way is not sent: the server would refuse it over the cards that the first one pays.
void EventHeroTaskModel::claimHeroTask(Action<const ServerAnswer&> onAnswer) {
    sendOnceWithAnswer("claim", SMMCouplingClaim(), AnswerReceiver(std::move(onAnswer)));
}

List<Ptr<Requirement>> EventHeroTaskModel::getRequirements() {
    return coupling() ? coupling()->reqs : List<Ptr<Requirement>>();
}

void EventHeroTaskModel::eventsChanged(const Json& diff) {
    for (const std::string& key : diff.keys()) {
        if (text::contains(key, "coupling")) {
            onEventUpdate();
            if (!coupling()) {
                onEventEnd();
            }
        }
    }
}

void EventHeroTaskModel::pairsChanged() {
    const Ptr<Coupling> event = coupling();
    if (!event || event->pairs.empty()) {
        return;
    }
    _currentPair.reset();
    for (const auto& [key, pair] : event->pairs) {
        // The key will not do: "hero_1" is also a part of "hero_12". Before the player has prepared a pair, no pair
        // the server lists is his, so none is announced.
        if (pair && !_preparedHeroes.empty() && isSamePair(pair->pair, _preparedHeroes)) {
            _currentPair = key;
            const auto cards = pair->reward.map([&](const List<std::string>& entry) { return makeCard(entry); });
            onPairPrepare(cards, pair->coupling_time, pair->skip_cost);
            return;
        }
    }
}

Ptr<EventCardProbabilityData> EventHeroTaskModel::makeCard(List<std::string> entry) const {
    entry.resize(kCardEntrySize);
    const auto card = make<EventCardProbabilityData>();
    card->heroName = entry[kCardHero];
    card->prob = text::tryParseFloat(entry[kCardChance]).value_or(0);
    card->num = text::tryParseInt(entry[kCardCount]).value_or(0);
    if (const Ptr<GOHeroTemplate> hero = card->heroName.empty() ? nullptr : _heroesLibrary->heroById(card->heroName)) {
        card->small_portrait = hero->small_portrait;
        card->rarity = hero->rarity;
    }
    return card;
}

} // namespace tw
