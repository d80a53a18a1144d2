#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;

/// A new battle pass, its goals reached, and the pass done.
class GUINotificationProcessor_BattlePass final : public GUINotificationProcessor {
public:
    static constexpr char BattlePassPath[] = "battle_pass";

    GUINotificationProcessor_BattlePass(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                        Ptr<IPlayerState> playerState);

private:
    void onBattlePassChange();

    Ptr<IPlayerState> _playerState;
};

} // namespace tw
