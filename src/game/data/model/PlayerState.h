#pragma once

#include "game/data/model/IPlayerState.h"

namespace tw {

class IGameModel;
class IServer;

/// The facade keeps no copy: every answer comes from the game model and the server connection as they are now.
class PlayerState final : public IPlayerState {
public:
    PlayerState(Ptr<IGameModel> gameModel, Ptr<IServer> server);

    bool inited() const override { return _inited; }
    void setInit(bool value) override;
    std::string id() const override;
    std::int64_t playerId() const override;
    Ptr<GOPlayer> state() const override;
    Json stateRaw() const override;
    Ptr<ProfileBase> profile() const override;
    List<std::string> playerTeam() const override;

private:
    Ptr<IGameModel> _gameModel;
    Ptr<IServer> _server;
    bool _inited = false;
};

} // namespace tw
