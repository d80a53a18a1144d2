/*
 * Reacts to changes of the cabin buffs and, once no buff is being upgraded, hands over a badge and
 * queues a toast together.
 */
#include "game/notifications/processors/GUINotificationProcessor_Ship.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/ships/GOTechTree.h"

namespace tw {
namespace {

constexpr char kShipUpgradeId[] = "shipUpgrade";

} // namespace

GUINotificationProcessor_Ship::GUINotificationProcessor_Ship(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log,
                                                             Ptr<IServer> server, Ptr<IPlayerState> playerState)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)) {
    stateChangeTrack(UpgradeShipCabin, bindWeak(this, &GUINotificationProcessor_Ship::onUpgradeShip));
}

/// While a step runs the buffs change with it; only the end of one is news.
void GUINotificationProcessor_Ship::onUpgradeShip(const std::string& command, const Json& change) {
    const Ptr<GOPlayer> player = _playerState->state();
    // A null change carries no news, and a set updating_buff means that an upgrade is still
    // running. A player without a tech tree does not stop here.
    if (change.isNull() || (player->tech_tree && player->tech_tree->updating_buff)) {
        return;
    }
    // The fixed id gives each finished upgrade the same badge entry, whichever cabin it was.
    _guiNotificationAggregator->notificationsForType(NotificationType::ShipUpgrade, {kShipUpgradeId});
    toast(NotificationQueueItemData::Type::TechTreeBuffUpdated, command);
}

} // namespace tw
