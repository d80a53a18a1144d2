#include "game/notifications/processors/GUINotificationProcessor_Mercs.h"

#include "game/heroes/development/mercenary/IMercenaryModel.h"

namespace tw {
namespace {

constexpr char kMarketId[] = "0";

} // namespace

GUINotificationProcessor_Mercs::GUINotificationProcessor_Mercs(Ptr<IGUINotificationAggregator> aggregator,
                                                               Ptr<ILog> log, Ptr<IServer> server,
                                                               Ptr<IPlayerState> playerState,
                                                               Ptr<IHeroesLibrary> heroesLibrary)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _heroesLibrary(std::move(heroesLibrary)) {
    stateChangeTrack(MercEventPath, bindWeak(this, &GUINotificationProcessor_Mercs::onMercEventBefore),
                     bindWeak(this, &GUINotificationProcessor_Mercs::onMercEventAfter));
}

void GUINotificationProcessor_Mercs::onMercEventBefore() {
    _isEventAvailableBefore = _mercenaryModel->isEventsAvailable();
}

void GUINotificationProcessor_Mercs::onMercEventAfter() {
    const bool available = _mercenaryModel->isEventsAvailable();
    if (available && !_isEventAvailableBefore) {
        toast(NotificationQueueItemData::Type::MercenaryStart, kMarketId);
    } else if (!available && _isEventAvailableBefore) {
        toast(NotificationQueueItemData::Type::MercenaryFinish, kMarketId);
    }
}

} // namespace tw
