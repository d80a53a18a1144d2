/*
 * Answers questions about the player by asking the game model and the server connection anew each
 * time; the init flag is its only state of its own.
 */
#include "game/data/model/PlayerState.h"

#include "base/Text.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IGameModel.h"
#include "game/server/IServer.h"

namespace tw {

PlayerState::PlayerState(Ptr<IGameModel> gameModel, Ptr<IServer> server)
    : _gameModel(std::move(gameModel)), _server(std::move(server)) {}

void PlayerState::setInit(bool value) {
    // Stored before the event goes out, so a handler that calls `inited` already sees the new
    // value.
    _inited = value;
    onInit(value);
}

std::string PlayerState::id() const {
    return _server->userId();
}

std::int64_t PlayerState::playerId() const {
    // An id that does not parse as a number also gives 0.
    return text::tryParseLong(id()).value_or(0);
}

Ptr<GOPlayer> PlayerState::state() const {
    return _gameModel->player();
}

Json PlayerState::stateRaw() const {
    return _gameModel->playerRaw();
}

Ptr<ProfileBase> PlayerState::profile() const {
    return state()->game_profile.get(id());
}

List<std::string> PlayerState::playerTeam() const {
    const Ptr<PlayerHeroes> heroes = state()->heroes;
    return heroes ? heroes->team : List<std::string>();
}

} // namespace tw
