/*
 * Finds the sites that open at the player's present level and badges them when the level-up
 * message arrives. The handler scans the whole building library and reads the level from the
 * player state, so that state must already hold the new level.
 */
#include "game/notifications/processors/GUINotificationProcessor_Player.h"

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/map/sites/PvPBuildingTemplate.h"

namespace tw {
namespace {

constexpr char kLevelUp[] = "level_up";

} // namespace

GUINotificationProcessor_Player::GUINotificationProcessor_Player(
    Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
    Ptr<ISimpleLibrary<PvPBuildingTemplate>> buildingLibrary)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _buildingLibrary(std::move(buildingLibrary)) {
    handleMessage<&GUINotificationProcessor_Player::levelUpReceiver>(kLevelUp);
}

/// Sites that replace none are not new; a site is new at exactly the level that opens it.
void GUINotificationProcessor_Player::levelUpReceiver() {
    const Ptr<GOPlayer> player = _playerState->state();
    for (const std::string& id : _buildingLibrary->keys()) {
        const Ptr<PvPBuildingTemplate> site = _buildingLibrary->itemById(id);
        if (!site || site->inheritor.empty()) {
            continue;
        }
        // Equality keeps sites from earlier levels from being badged again: at level 5, a site
        // that requires 4 is passed over and one that requires 5 counts. A requirement of 0 is not
        // tied to a level-up.
        const int required = RequirementsHelper::level(site->requirements);
        if (required > 0 && required == player->level &&
            GOPlayerExtension::regionOpened(player->regions, site->region)) {
            _guiNotificationAggregator->notifyUpdated(NotificationType::PvPBuildingNew, id);
        }
    }
}

} // namespace tw
