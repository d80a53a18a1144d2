/*
 * Keeps the reward badge in step with the treasure hunt model and toasts when hunts become
 * available or stop being so. One handler does the work after each change, comparing the model's
 * answer with the one remembered from the last run. A start also passes through a record saved on
 * the device, which keeps the same hunt from being announced again after a restart.
 */
#include "game/notifications/processors/GUINotificationProcessor_TreasureHunt.h"

#include "base/Fields.h"
#include "game/data/events/GOTreasureHunt.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"

namespace tw {

TW_FIELDS(GUINotificationProcessor_TreasureHunt::ShownNotificationInfo, event_id);

namespace {

constexpr char kRewardId[] = "TreasureHuntReward";

} // namespace

// The availability flag is read from the model member, so that member must stay declared ahead of
// the flag in the class.
GUINotificationProcessor_TreasureHunt::GUINotificationProcessor_TreasureHunt(Ptr<IGUINotificationAggregator> aggregator,
                                                                             Ptr<ILog> log, Ptr<IServer> server,
                                                                             Ptr<IPlayerState> playerState,
                                                                             Ptr<ITreasureHuntModel> treasureHuntModel,
                                                                             Ptr<IGameModel> gameModel)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _treasureHuntModel(std::move(treasureHuntModel)),
      _gameModel(std::move(gameModel)),
      eventsAvalibleBefore(_treasureHuntModel->isEventsAvalible()) {
    using Self = GUINotificationProcessor_TreasureHunt;
    stateChangeTrack(TreasureHuntPath, bindWeak(this, &Self::onTreasureHuntBefore),
                     bindWeak(this, &Self::onTreasureHuntAfter));
    // Sets the reward badge for the state at the start. The flag was read just before, so an
    // unchanged answer leads to no toast.
    onTreasureHuntAfter();
}

/// A hunt that is already on at the start gives no start toast: it is no news then.
void GUINotificationProcessor_TreasureHunt::onTreasureHuntAfter() {
    _guiNotificationAggregator->notificationsForType(NotificationType::TreasureHuntReward,
                                                     _treasureHuntModel->hasCurrentReward()
                                                         ? IGUINotificationAggregator::Ids{kRewardId}
                                                         : IGUINotificationAggregator::Ids());
    const bool available = _treasureHuntModel->isEventsAvalible();
    // Only a flip of the flag is news: false to true announces a start, true to false an end, and
    // equal values do nothing.
    if (available && !eventsAvalibleBefore) {
        announceStart();
    } else if (!available && eventsAvalibleBefore) {
        toast(NotificationQueueItemData::Type::TreashureHuntFinish);
    }
    // Updated last, since both comparisons above need the old value.
    eventsAvalibleBefore = available;
}

void GUINotificationProcessor_TreasureHunt::announceStart() {
    const Ptr<GOTreasureHunt>& hunt = _playerState->state()->thunt;
    const Ptr<ShownNotificationInfo> shown = _gameModel->localLoad<ShownNotificationInfo>(NotificationSaveKey);
    // With hunt 7 on record, an active hunt 7 stays silent and hunt 8 is announced. If a record
    // exists but no active event can be read, there is no id to compare and nothing is announced.
    // Without a record the toast goes out in either case.
    if (shown && (!hunt || !hunt->event_active || shown->event_id == hunt->event_active->event_id)) {
        return;
    }
    toast(NotificationQueueItemData::Type::TreashureHuntStart);
    const auto record = make<ShownNotificationInfo>();
    // Zero is stored when no active event is known. The save replaces the earlier record, so just
    // the latest announced hunt is remembered.
    record->event_id = hunt && hunt->event_active ? hunt->event_active->event_id : 0;
    _gameModel->localSave(record, NotificationSaveKey);
}

} // namespace tw
