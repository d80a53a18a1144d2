#pragma once

#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;
class IServerTime;
class RebootHintWaiter;

/// The server's planned restart, of which a countdown warns the player.
class IRebootHintModel : public virtual IServerModel {
public:
    Event<> onRebootTimeUpdated;
    /// How often the countdown has stood in the middle of a screen in this run of the game.
    int timesShown = 0;

    /// Not above 0 when no restart is planned.
    virtual std::int64_t secondsTillReboot() const = 0;
};

class RebootHintModel final : public ServerModel, public IRebootHintModel {
public:
    RebootHintModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime);

    std::int64_t secondsTillReboot() const override;

private:
    void serviceOptionsChanged(const std::string& command, const Json& message);
    void withdrawHint();

    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
    Ptr<RebootHintWaiter> _waiter;
};

} // namespace tw
