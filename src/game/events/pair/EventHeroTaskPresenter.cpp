// The presenter of the pair hero event; declared with the map's other event presenters.
#include "base/Text.h"
#include "game/battle/entry/prepare/IBattlePrepareModel.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/Coupling.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/events/pair/views/EventHeroTaskPrepareWindow.h"
#include "game/events/pair/views/EventHeroTaskWindow.h"
#include "game/events/windows/EventPresenters.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerAnswer.h"

namespace tw {
namespace {

constexpr char kEventOverMessage[] = "dialog/treasure_hunt/event_over_message";
constexpr char kClaimFailedMessage[] = "dialog/coupling/claim_failed";

// Gives null both when the player has no scheduler events and when they hold no coupling. The
// presenter takes null to mean that the event is over. The state is read anew at each call, so a
// result is not kept between events.
Ptr<Coupling> couplingOf(const Ptr<IPlayerState>& playerState) {
    const Ptr<GOSchedulerEvents> events = playerState->state()->scheduler_events;
    return events ? events->coupling : nullptr;
}

bool isPresent(const Ref<GUIDialog>& window) {
    return bool(window);
}

/// Subscribes once, however often the window is opened.
template <class Source, class Handler>
void rebind(Source& event, const Handler& handler) {
    // Taking the handler off first leaves one subscription at the end. This rests on a newly bound
    // method being equal to the one bound earlier, as the unsubscribing in the close handlers does
    // too. A lambda has no such twin to compare with, which is why the onClosing handlers are
    // added with a plain +=.
    event -= handler;
    event += handler;
}

} // namespace

// The prepare model is created once here and kept, so updateContent gives its heroes to each
// prepare window that is opened later.
EventHeroTaskPresenter::EventHeroTaskPresenter(Ptr<IGUIManager> guiManager, Ptr<IEventHeroTaskModel> eventHeroTaskModel,
                                               Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime,
                                               const Ptr<ISmartFactory<IBattlePrepareModel>>& prepareModels,
                                               Ptr<IHeroesLibrary> heroesLibrary)
    : _guiManager(std::move(guiManager)),
      _eventHeroTaskModel(std::move(eventHeroTaskModel)),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)),
      _model(prepareModels->create()),
      _heroesLibrary(std::move(heroesLibrary)) {}

void EventHeroTaskPresenter::openEventHeroTask() {
    if (!isPresent(_eventHeroTask)) {
        _eventHeroTask = _guiManager->loadWindow<EventHeroTaskWindow>();
        // Added only to a newly loaded window, since this lambda cannot be rebound and would pile
        // up on a window that is reused.
        _eventHeroTask->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { eventHeroTaskClose(); });
    }
    rebind(_eventHeroTask->onPrepareClick, bind(this, &EventHeroTaskPresenter::showPrepareHeroTask));
    rebind(_eventHeroTask->onSkipProgress, bind(this, &EventHeroTaskPresenter::skipHeroTask));
    rebind(_eventHeroTask->onClaimClick, bind(this, &EventHeroTaskPresenter::claimHeroTask));
    // Closing the window takes these two model handlers off, so they are put back at each opening,
    // also when the window itself is still there.
    rebind(_eventHeroTaskModel->onEventUpdate, bind(this, &EventHeroTaskPresenter::changeStateEventTask));
    rebind(_eventHeroTaskModel->onEventEnd, bind(this, &EventHeroTaskPresenter::tryCloseWindows));
    // The window is shown before its state is drawn, because changeStateEventTask leaves an
    // inactive window alone.
    _eventHeroTask->show();
    _eventHeroTask->setTimer(static_cast<double>(_eventHeroTaskModel->getTimeLeft()));
    changeStateEventTask();
}

// Picks the main window's state from the event's document; the order of the branches matters. A
// pair with time left comes first, then a result with cards, then an end without cards, then a
// pair whose time is up, and last the default state. With ending_at 1000 and no reward, the pair
// is away at 990 by the first branch, and still away at 1000 by the fourth.
void EventHeroTaskPresenter::changeStateEventTask() {
    // If the event is gone, this closes the window, and the check below then ends the call.
    tryCloseWindows();
    if (!isPresent(_eventHeroTask) || !_eventHeroTask->isActive()) {
        return;
    }
    const Ptr<Coupling> event = couplingOf(_playerState);
    if (!event) {
        _eventHeroTask->defaultState();
        return;
    }
    // Reached only with the window active and an event present, so the notice stays until the
    // player has the event on the screen.
    service<IGUINotificationAggregator>()->removeNotifications(NotificationType::EventHeroTask);
    const std::int64_t now = _serverTime->nowTimestamp();
    const Ptr<CouplingSendInfo>& sent = event->sended;
    const Ptr<RewardCoupling>& reward = event->reward;
    // The outer record can be there without the inner one that holds the cards, and that case has
    // its own state below.
    const bool hasReward = reward && reward->reward;
    // The running and the result states draw both heroes of the pair, so a pair needs both of its ids here.
    const bool isAway = sent && sent->pair.count() >= 2 && !hasReward;
    if (isAway && now < sent->ending_at) {
        showAway(*sent);
    } else if (hasReward && reward->pair.count() >= 2) {
        const StringMap<int>& cards = reward->reward->hero_exp;
        // Only the first entry of hero_exp counts, as in claimHeroTask. An empty map gives no
        // hero, and so the common rarity.
        const Ptr<GOHeroTemplate> hero = cards.empty() ? nullptr : _heroesLibrary->heroById(cards.begin()->first);
        // A produced hero that the library lacks shows the plainest card backs.
        const GOHeroRarity rarity = hero ? hero->rarity : GOHeroRarity::common;
        _eventHeroTask->completeState(reward->pair[0], reward->pair[1], text::toLower(enumName(rarity)));
    } else if (reward && !hasReward && event->expired_at == 0) {
        _eventHeroTask->completeStateWithoutReward();
    } else if (isAway) {
        // Its time is up, and its cards come with the answer to the re-check of the pair's end: until then the pair
        // is on its way back, and the window offers no new pair that the server would refuse.
        showAway(*sent);
    } else {
        _eventHeroTask->defaultState();
    }
}

// Reads both ids without a check, so the caller must have made sure that the pair has at least
// two; isAway does that.
void EventHeroTaskPresenter::showAway(const CouplingSendInfo& sent) {
    _eventHeroTask->inProgressState(sent.pair[0], sent.pair[1], sent.ending_at, sent.duration, sent.skip_cost);
}

// Closes both windows once the event is gone. While there is an event it returns at once, so other
// methods can call it first as a plain check.
void EventHeroTaskPresenter::tryCloseWindows() {
    if (couplingOf(_playerState)) {
        return;
    }
    // Both flags are taken before anything is closed, since closing changes what they look at.
    const bool wasActive = isPresent(_eventHeroTask) && _eventHeroTask->isActive();
    const bool hadPrepare = isPresent(_eventHeroTaskPrepare);
    if (isPresent(_eventHeroTask)) {
        _eventHeroTask->close(true, false);
    }
    if (hadPrepare) {
        _eventHeroTaskPrepare->close(true, false);
    }
    // The notice is for a player who had a window of the event open. _isShown keeps it to one, as
    // this method is reached from several events and direct calls.
    if ((hadPrepare || wasActive) && !_isShown) {
        _isShown = true;
        MessageBoxWindow::showMessage(kEventOverMessage);
    }
}

void EventHeroTaskPresenter::showPrepareHeroTask() {
    _eventHeroTaskPrepare = _guiManager->loadWindow<EventHeroTaskPrepareWindow>();
    // A hero whose stamina is skipped can move from the resting to the ready ones, so the lists
    // are handed over again.
    rebind(_model->onHeroStaminaSkipped, bind(this, &EventHeroTaskPresenter::updateContent));
    updateContent();
    rebind(_eventHeroTaskPrepare->onSend, bind(this, &EventHeroTaskPresenter::sendHeroPair));
    rebind(_eventHeroTaskPrepare->onSendWithSkip, bind(this, &EventHeroTaskPresenter::sendHeroPairWithSkip));
    rebind(_eventHeroTaskPrepare->onPrepare, bind(this, &EventHeroTaskPresenter::prepairHeroPair));
    // The sending is confirmed by this event, not by the tap: sendUpdate closes the prepare window
    // when the pair that is away changes.
    rebind(_eventHeroTaskModel->onSendUpdate, bind(this, &EventHeroTaskPresenter::sendUpdate));
    rebind(_eventHeroTaskModel->onEventUpdate, bind(this, &EventHeroTaskPresenter::tryCloseWindows));
    rebind(_eventHeroTaskModel->onEventEnd, bind(this, &EventHeroTaskPresenter::tryCloseWindows));
    _eventHeroTaskPrepare->show();
    _eventHeroTaskPrepare->setTimer(static_cast<double>(_eventHeroTaskModel->getTimeLeft()));
    _eventHeroTaskPrepare->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { prepareHeroTaskClose(); });
    // The event may have ended before the handlers above were in place, so it is checked once
    // more.
    tryCloseWindows();
}

void EventHeroTaskPresenter::updateContent() {
    if (isPresent(_eventHeroTaskPrepare)) {
        _eventHeroTaskPrepare->setModels(_model->inventoryHeroesModel());
    }
}

void EventHeroTaskPresenter::prepairHeroPair(const std::string& name_1, const std::string& name_2) {
    tryCloseWindows();
    // Subscribed before the request goes out, so the answer finds its handler. It returns as a
    // state diff, which the model matches to the prepared pair and raises as onPairPrepare.
    rebind(_eventHeroTaskModel->onPairPrepare, bind(this, &EventHeroTaskPresenter::forwardPairPrepare));
    _eventHeroTaskModel->preparePair(name_1, name_2);
}

void EventHeroTaskPresenter::forwardPairPrepare(const List<Ptr<EventCardProbabilityData>>& cards, int duration,
                                                float skipCost) {
    // The window may have been closed while the request was under way. An answer for a pair no
    // longer in the slots is dropped by the window itself.
    if (isPresent(_eventHeroTaskPrepare)) {
        _eventHeroTaskPrepare->onPairPrepare(cards, duration, skipCost);
    }
}

void EventHeroTaskPresenter::sendHeroPair(const std::string&, const std::string&) {
    // Taken off before the request, so a second onSend from this window does not send the pair
    // again; showPrepareHeroTask subscribes anew. The hero names go unused because the model sends
    // its own key of the prepared pair.
    _eventHeroTaskPrepare->onSend -= bind(this, &EventHeroTaskPresenter::sendHeroPair);
    _eventHeroTaskModel->sendPair();
}

void EventHeroTaskPresenter::sendHeroPairWithSkip(const std::string&, const std::string&) {
    // The order matters: the skip request names no pair, so the pair has to be sent before it.
    _eventHeroTaskModel->sendPair();
    _eventHeroTaskModel->skipHeroTask();
}

void EventHeroTaskPresenter::sendUpdate() {
    if (isPresent(_eventHeroTaskPrepare)) {
        // Closing runs prepareHeroTaskClose, which drops this window's subscriptions; the main
        // window is then redrawn with the pair away.
        _eventHeroTaskPrepare->close(true, false);
    }
    changeStateEventTask();
}

void EventHeroTaskPresenter::skipHeroTask() {
    _eventHeroTaskModel->skipHeroTask();
}

// The cards are taken from the document before the claim clears them, and shown only once the server has given them.
void EventHeroTaskPresenter::claimHeroTask() {
    List<std::string> cards;
    int count = 0;
    const Ptr<Coupling> event = couplingOf(_playerState);
    const Ptr<RewardCoupling> reward = event ? event->reward : nullptr;
    // If any of this is missing, cards stays empty, and onClaimAnswered then closes the window
    // without opening the cards.
    if (reward && reward->reward && !reward->reward->hero_exp.empty() && reward->pair.count() >= 2 &&
        !reward->pair[0].empty()) {
        // For a pair A and B with hero_exp holding C with 5, cards becomes A, B, C and count
        // becomes 5.
        const auto& [produced, number] = *reward->reward->hero_exp.begin();
        cards = {reward->pair[0], reward->pair[1], produced};
        count = number;
    }
    // The lambda copies cards and count, as it runs after this method has returned.
    _eventHeroTaskModel->claimHeroTask(
        bind(this, [this, cards, count](const ServerAnswer& answer) { onClaimAnswered(answer, cards, count); }));
}

void EventHeroTaskPresenter::onClaimAnswered(const ServerAnswer& answer, const List<std::string>& cards, int count) {
    if (answer.error) {
        // A lost connection gets no message from here, but the claim is allowed again below, as
        // after other errors.
        if (answer.errorType != ServerErrorDisconnected) {
            MessageBoxWindow::showError(kClaimFailedMessage);
        }
        if (isPresent(_eventHeroTask)) {
            _eventHeroTask->allowClaim();
        }
        return;
    }
    if (isPresent(_eventHeroTask)) {
        _eventHeroTask->close();
    }
    if (!cards.empty()) {
        BoosterScreenPresenterHelper::openCardBooster(cards, count);
    }
}

// Undoes the model subscriptions of openEventHeroTask, so a closed window is not redrawn.
void EventHeroTaskPresenter::eventHeroTaskClose() {
    _eventHeroTaskModel->onEventUpdate -= bind(this, &EventHeroTaskPresenter::changeStateEventTask);
    _eventHeroTaskModel->onEventEnd -= bind(this, &EventHeroTaskPresenter::tryCloseWindows);
}

void EventHeroTaskPresenter::prepareHeroTaskClose() {
    _eventHeroTaskModel->onPairPrepare -= bind(this, &EventHeroTaskPresenter::forwardPairPrepare);
    // Only tryCloseWindows leaves onEventUpdate here. The main window's changeStateEventTask stays
    // subscribed and makes the same check itself.
    _eventHeroTaskModel->onEventUpdate -= bind(this, &EventHeroTaskPresenter::tryCloseWindows);
    _eventHeroTaskModel->onEventEnd -= bind(this, &EventHeroTaskPresenter::tryCloseWindows);
    _eventHeroTaskModel->onSendUpdate -= bind(this, &EventHeroTaskPresenter::sendUpdate);
    if (isPresent(_eventHeroTaskPrepare)) {
        _eventHeroTaskPrepare->onSend -= bind(this, &EventHeroTaskPresenter::sendHeroPair);
    }
    _model->onHeroStaminaSkipped -= bind(this, &EventHeroTaskPresenter::updateContent);
}

} // namespace tw
