/*
 * Turns a change at the opened-regions path into a badge for each region that was not open before.
 * The single handler compares the change's keys with the player's regions as they stood before the
 * merge.
 */
#include "game/notifications/processors/GUINotificationProcessor_Region.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"

namespace tw {

GUINotificationProcessor_Region::GUINotificationProcessor_Region(Ptr<IGUINotificationAggregator> aggregator,
                                                                 Ptr<ILog> log, Ptr<IServer> server,
                                                                 Ptr<IPlayerState> playerState)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)) {
    // The check works only ahead of the merge: afterwards the document would already list the new
    // regions and none would pass as new.
    stateChangeTrack(RegionsOpenedPath, bindWeak(this, &GUINotificationProcessor_Region::onRegionsChange), nullptr);
}

void GUINotificationProcessor_Region::onRegionsChange(const std::string&, const Json& change) {
    const Ptr<GOPlayer> player = _playerState->state();
    for (const std::string& regionId : changedKeys(change)) {
        if (!GOPlayerExtension::regionOpened(player->regions, regionId)) {
            _guiNotificationAggregator->notifyUpdated(NotificationType::RegionNew, regionId);
        }
    }
}

} // namespace tw
