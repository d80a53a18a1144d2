#pragma once

#include "base/Record.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IGameModel;
class IPlayerState;
class ITreasureHuntModel;

/// The treasure hunt: its reward waiting, and its start and end, each hunt's start announced once per device.
class GUINotificationProcessor_TreasureHunt final : public GUINotificationProcessor {
public:
    static constexpr char TreasureHuntPath[] = "thunt";
    static constexpr char NotificationSaveKey[] = "treasure_hunt_last_event_shown_notification.json";

    /// The hunt whose start was announced last.
    struct ShownNotificationInfo : Record {
        int event_id = 0;

        TW_RECORD(ShownNotificationInfo);
    };

    GUINotificationProcessor_TreasureHunt(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log,
                                          Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                          Ptr<ITreasureHuntModel> treasureHuntModel, Ptr<IGameModel> gameModel);

private:
    void onTreasureHuntBefore() {}
    void onTreasureHuntAfter();
    void announceStart();

    Ptr<IPlayerState> _playerState;
    Ptr<ITreasureHuntModel> _treasureHuntModel;
    Ptr<IGameModel> _gameModel;
    bool eventsAvalibleBefore = false;
};

} // namespace tw
