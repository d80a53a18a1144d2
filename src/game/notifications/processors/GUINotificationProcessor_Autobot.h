#pragma once

#include "game/data/pvp/GOAutobot.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IAutoBotLogModel;
class IAutoBotModel;
class IServerTime;

/// The auto-battle bot: a badge while it is switched off, and toasts, in their own queue, when it stops for want of
/// something and when it has fought.
class GUINotificationProcessor_Autobot final : public GUINotificationProcessor {
public:
    static constexpr char AutoBotPath[] = "autobot";
    static constexpr char LogTag[] = "GUINotificationAggregator";

    GUINotificationProcessor_Autobot(Ptr<IGUINotificationAggregator> aggregator, Ptr<IAutoBotModel> autobotModel,
                                     Ptr<IServerTime> serverTime, Ptr<IAutoBotLogModel> autoBotLogModel, Ptr<ILog> log,
                                     Ptr<IServer> server);

private:
    void onBotUpdate();
    void toastStatus();
    void toastBattles();
    NotificationQueueItemData::Type GetNotificationTypeByStatus(AutoBotStatus status) const;

    Ptr<IAutoBotModel> _autobotModel;
    Ptr<IAutoBotLogModel> _autoBotLogModel;
    std::int64_t _lastUpdated = 0;
    std::optional<AutoBotStatus> _lastAutoBotStatus;
    /// The last stop told while the bot has been on.
    std::optional<AutoBotStatus> _toldStop;
};

} // namespace tw
