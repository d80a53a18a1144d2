/*
 * Applies the server's game start message and resets the model for the next run. A starting
 * document is merged whole before anything hears of it, while one that answers a quiet re-take
 * goes to replaceDocument and starts nothing again. A restart empties the state first and only
 * then tracks anew.
 */
#include "game/data/model/GameModel.h"

// What the game model starts, and ends again, with each run of the game.

#include "base/ScopeExit.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/model/GameStatistics.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/model/SessionHooks.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/settings/IGameSettings.h"

namespace tw {

void GameModel::gameStartMessageHandler(const Json& message) {
    if (_takingDocument) {
        replaceDocument(message);
        return;
    }
    {
        // While this is set, noteRefusal returns at once, so a bad part in a whole document does
        // not ask for that document again. The guard clears it even when the merge throws.
        _mergingWholeDocument = true;
        const ScopeExit merged([this] { _mergingWholeDocument = false; });
        updateUsers(message);
    }
    _eventDispatcher->executeEventImmediately(GlobalEventsName::GameStart);
    service<IPlayerState>()->setInit(true);
    service<IRecompenseAccruer>()->init();
    for (const auto hook : service<SessionHooks>()->gameStartMethods) {
        hook();
    }
    service<IGameSettings>()->savePushSettingsOnServer();
}

void GameModel::restart() {
    // A pause still scheduled would otherwise end in the new run and could ask for the document
    // there.
    forgetDocumentTaking();
    _player = make<GOPlayer>();
    _playerRaw = Json::object();
    for (const auto hook : service<SessionHooks>()->restartMethods) {
        hook();
    }
    for (const Ptr<IMissionModel>& model : _activeMissionModels.values()) {
        model->shutdown();
    }
    _activeMissionModels.clear();
    stopTracking();
    startTracking();
    // The rating track is declared with the handlers and lives as long as the model; a restart has nothing to renew.
}

void GameModel::startTracking() {
    // executeAllQuests removes this listener when it runs, so each run of the game has to add it
    // again.
    _eventDispatcher->addEventListener(GlobalEventsName::ExecuteAllQuests,
                                       bindWeak(this, &GameModel::executeAllQuests));
    _statistics->start();
}

void GameModel::stopTracking() {
    _eventDispatcher->removeEventListener(GlobalEventsName::ExecuteAllQuests,
                                          bindWeak(this, &GameModel::executeAllQuests));
    _statistics->stop();
}

} // namespace tw
