#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;

/// The sites: those the player could take, those that pay a reward, and those the player lost.
class GUINotificationProcessor_PvP final : public GUINotificationProcessor {
public:
    static constexpr char PvpBuildingsPath[] = "pvp_buildings.by_id";

    GUINotificationProcessor_PvP(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                 Ptr<IPlayerState> playerState);

private:
    void onPvpBuildingsChangedBefore();
    void onPvpBuildingsChangedAfter();

    Ptr<IPlayerState> _playerState;
    List<std::string> pvpBuildingsOwned;
    List<std::string> pvpBuildingsHadRewards;
    /// Every site of the document at the start, then those the player lost, less those the player holds.
    List<std::string> _pvpBuildingsToCapture;
};

} // namespace tw
