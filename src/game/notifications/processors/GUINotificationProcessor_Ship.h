/*
 * Declares the processor that watches the cabin buffs through one handler, with the player state
 * as its source for whether an upgrade is still running.
 */
#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;

/// Tells the player when a cabin's step has finished.
class GUINotificationProcessor_Ship final : public GUINotificationProcessor {
public:
    static constexpr char UpgradeShipCabin[] = "tech_tree.buffs";

    GUINotificationProcessor_Ship(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                  Ptr<IPlayerState> playerState);

private:
    void onUpgradeShip(const std::string& command, const Json& change);

    Ptr<IPlayerState> _playerState;
};

} // namespace tw
