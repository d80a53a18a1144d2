/*
 * Turns the state of the pairing event into one badge and three kinds of toast. The badge is
 * checked at construction and again on onEventUpdate, while the toasts come from comparing the
 * state on both sides of a change at FactionEventPath. The before callback fills two fields that
 * the after callback reads, so they have to run in that order.
 */
#include "game/notifications/processors/GUINotificationProcessor_EventHeroTask.h"

#include "game/data/events/Coupling.h"
#include "game/data/events/GOSchedulerEvents.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/events/pair/IEventHeroTaskModel.h"

namespace tw {
namespace {

constexpr char kBadgeId[] = "EventHeroTask";
constexpr char kToastId[] = "0";

} // namespace

GUINotificationProcessor_EventHeroTask::GUINotificationProcessor_EventHeroTask(
    Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
    Ptr<IEventHeroTaskModel> eventHeroTaskModel, Ptr<IGameModel>)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _eventHeroTaskModel(std::move(eventHeroTaskModel)) {
    using Self = GUINotificationProcessor_EventHeroTask;
    _eventHeroTaskModel->onEventUpdate += bind(this, &Self::checkReward);
    stateChangeTrack(FactionEventPath, bindWeak(this, &Self::onCouplingEventBefore),
                     bindWeak(this, &Self::onCouplingEventAfter));
    // A reward may already be in the state by now; without this check its badge would wait for the
    // next onEventUpdate.
    checkReward();
}

void GUINotificationProcessor_EventHeroTask::Dispose() {
    GUINotificationProcessor::Dispose();
    _eventHeroTaskModel->onEventUpdate.removeAll(this);
}

bool GUINotificationProcessor_EventHeroTask::rewardPresent() const {
    // Each link may be null, and the chain stops at the first one that is, so a missing event
    // simply counts as no reward.
    const Ptr<GOSchedulerEvents>& events = _playerState->state()->scheduler_events;
    return events && events->coupling && events->coupling->reward && events->coupling->reward->reward;
}

/// The event's window clears the badge when it shows the reward.
void GUINotificationProcessor_EventHeroTask::checkReward() {
    if (rewardPresent()) {
        _guiNotificationAggregator->notificationsForType(NotificationType::EventHeroTask, {kBadgeId});
    }
}

void GUINotificationProcessor_EventHeroTask::onCouplingEventBefore() {
    _isEventAvalibleBefore = _eventHeroTaskModel->isEventAvailable();
    // With no event the old _rewardActive stays as it was, which does no harm because the after
    // callback reads it only when _isEventAvalibleBefore is true.
    if (_isEventAvalibleBefore) {
        _rewardActive = rewardPresent();
    }
}

void GUINotificationProcessor_EventHeroTask::onCouplingEventAfter() {
    using Type = NotificationQueueItemData::Type;
    const bool available = _eventHeroTaskModel->isEventAvailable();
    // Only a flip of availability counts: false to true toasts the start, true to false the
    // finish. If it stays true, a toast needs the reward to go from absent to present, so a change
    // elsewhere in the event, with the reward already there, stays silent.
    if (!_isEventAvalibleBefore && available) {
        toast(Type::CouplingStart, kToastId);
    }
    if (_isEventAvalibleBefore && !available) {
        toast(Type::CouplingFinish, kToastId);
    }
    // The toast asks for the cards' claim, so it is dropped unshown once they have been claimed, say in the window
    // that held it back.
    if (_isEventAvalibleBefore && available && rewardPresent() && !_rewardActive) {
        toastWhileDue(Type::CouplingTaskEnd, kToastId, bindWeak(this, [this] { return rewardPresent(); }));
    }
}

} // namespace tw
