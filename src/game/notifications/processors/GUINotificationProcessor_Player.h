/*
 * Reacts to the level-up message by checking the building library against the player's level and
 * opened regions.
 */
#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;
struct PvPBuildingTemplate;
template <class T>
class ISimpleLibrary;

/// Badges the sites that a new level opens.
class GUINotificationProcessor_Player final : public GUINotificationProcessor {
public:
    GUINotificationProcessor_Player(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                    Ptr<IPlayerState> playerState,
                                    Ptr<ISimpleLibrary<PvPBuildingTemplate>> buildingLibrary);

private:
    // Takes nothing from the message itself; the level and the regions come from _playerState.
    void levelUpReceiver();

    Ptr<IPlayerState> _playerState;
    Ptr<ISimpleLibrary<PvPBuildingTemplate>> _buildingLibrary;
};

} // namespace tw
