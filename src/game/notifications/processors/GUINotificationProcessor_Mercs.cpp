/*
 * Badges new mercenary hires and toasts the opening and closing of the market. Both work by
 * difference: a callback before the change notes the old state, and its partner afterwards
 * compares that note with the new state. The two pairs share no notes with each other.
 */
#include "game/notifications/processors/GUINotificationProcessor_Mercs.h"

#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"

namespace tw {
namespace {

constexpr char kMarketId[] = "0";

} // namespace

GUINotificationProcessor_Mercs::GUINotificationProcessor_Mercs(Ptr<IGUINotificationAggregator> aggregator,
                                                               Ptr<ILog> log, Ptr<IServer> server,
                                                               Ptr<IPlayerState> playerState)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)) {
    using Self = GUINotificationProcessor_Mercs;
    stateChangeTrack(MercsPath, bindWeak(this, &Self::onMercsBefore), bindWeak(this, &Self::onMercsChanged));
    stateChangeTrack(MercEventPath, bindWeak(this, &Self::onMercEventBefore), bindWeak(this, &Self::onMercEventAfter));
    // No earlier list has been noted here, so hires already present at the start are not marked as
    // new.
    onMercsChanged();
}

void GUINotificationProcessor_Mercs::onMercsBefore() {
    _mercsBefore = _playerState->state()->mercs.keys();
}

/// A hire is new until the player has looked at the collection; a hire that has left takes its badge along.
void GUINotificationProcessor_Mercs::onMercsChanged() {
    const List<std::string> hired = _playerState->state()->mercs.keys();
    // The exchange empties the note, so an old list cannot serve a later call. With a and b
    // before, and b and c after, c is fresh.
    const List<std::string> fresh =
        _mercsBefore ? GUINotificationAggregatorExtensions::newValues(*std::exchange(_mercsBefore, {}), hired)
                     : List<std::string>();
    badgeWhileCurrent(NotificationType::MercsNew, hired, fresh);
}

void GUINotificationProcessor_Mercs::onMercEventBefore() {
    _isEventAvailableBefore = _mercenaryModel->isEventsAvailable();
}

void GUINotificationProcessor_Mercs::onMercEventAfter() {
    const bool available = _mercenaryModel->isEventsAvailable();
    // A toast needs a change of availability; an event that alters while the market stays open
    // gives none.
    if (available && !_isEventAvailableBefore) {
        toast(NotificationQueueItemData::Type::MercenaryStart, kMarketId);
    } else if (!available && _isEventAvailableBefore) {
        toast(NotificationQueueItemData::Type::MercenaryFinish, kMarketId);
    }
}

} // namespace tw
