/*
 * Declares the processor that follows the bot's log and badges the entries with unclaimed rewards.
 */
#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IAutoBotModel;
class IPlayerState;

/// The bot's log entries whose rewards wait to be claimed.
class GUINotificationProcessor_AutoBotLog final : public GUINotificationProcessor {
public:
    static constexpr char AutoBotLogPath[] = "autobot.log";

    GUINotificationProcessor_AutoBotLog(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                        Ptr<IPlayerState> playerState, Ptr<IAutoBotModel> autobotModel);

private:
    // Takes no arguments: it reads the whole log from the state, so it serves the first run and
    // later changes alike.
    void onDataUpdate();

    Ptr<IPlayerState> _playerState;
    Ptr<IAutoBotModel> _autobotModel;
};

} // namespace tw
