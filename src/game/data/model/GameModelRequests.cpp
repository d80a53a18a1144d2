#include "game/data/model/GameModel.h"

// The player-wide requests and lookups of the game model. A request's effect arrives as a diff, like any other.

#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/LevelsSettings.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/model/SessionHooks.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/GameRequests.h"
#include "game/server/requests/HeroRequests.h"
#include "game/server/requests/QuestRequests.h"

namespace tw {

void GameModel::startTheGame(const std::optional<std::string>& stateName) {
    const auto onAnswer = [this](const ServerAnswer& answer) {
        if (answer.error) {
            _eventDispatcher->executeEvent(GlobalEventsName::GameStartError, answer.errorType);
        }
    };
    // Until its answer comes nothing of the game can be shown, and a server that keeps the connection up without
    // answering would otherwise leave the player before "Connecting..." for good: at the bound the way back is offered.
    _server->sendMessage(SMGameStart(stateName), bindWeak(this, onAnswer), false, false,
                         service<IClientWithUI>()->answerBound());
}

void GameModel::setBundlePart(const std::string& bundlePart, Action<> onDone, Action<const std::string&> onError) {
    const UserDiffReceiver onEvent = [onDone](const std::string& name, const Json&) {
        if (name == SMSetBundlePart::CommandName) {
            onDone.callIfSet();
        }
    };
    _server->sendMessage(SMSetBundlePart(bundlePart), onEvent, std::move(onError));
}

void GameModel::startMission(const std::string& missionId, const std::optional<std::string>& episodeId, Action<> onDone,
                             Action<const std::string&> onError) {
    const UserDiffReceiver onStarted = [onDone](const std::string&, const Json&) { onDone.callIfSet(); };
    _clientWithUI->sendWithUIBlock(SMMissionStart(missionId, episodeId), onStarted, std::move(onError), true);
}

void GameModel::updatePlayerTeam(const List<std::string>& team) {
    _server->sendMessage(SMSetTeam(team));
}

void GameModel::heroesMerge(const std::string& receiver, const List<std::string>& heroes) {
    _server->sendImportantMessage(SMHeroesMerge(receiver, text::join(heroes, ",")));
}

void GameModel::heroConsume(const std::string& receiver, const std::string& itemName, int itemNumber) {
    _server->sendImportantMessage(SMHeroConsumeItem(receiver, itemName, itemNumber));
}

Action<const ServerAnswer&> GameModel::preprocessUserAnswer(Action<const std::string&, const Json&> target,
                                                            Action<const std::string&> onServerError) {
    return bind(this, [this, target, onServerError](const ServerAnswer& answer) {
        if (answer.error) {
            onServerError.callIfSet(answer.errorType);
            return;
        }
        const Json event = answer.eventList.empty() ? Json() : answer.eventList[0];
        const std::optional<std::string> name = ServerMessageUtility::getCommandFromEvent(event);
        const Json user = ServerMessageUtility::getUserFromEvent(event);
        if (name && user.isObject()) {
            target(*name, user);
        } else {
            _log->LogError(LogTag, ServerMessageParseError);
            onServerError.callIfSet(ServerMessageParseError);
        }
    });
}

const StringMap<Ptr<GOMission>>& GameModel::activeMissions() const {
    static const Missions none;
    return _player->missions ? _player->missions->active : none;
}

Ptr<IMissionModel> GameModel::getMissionModel(const std::string& missionId) const {
    return _activeMissionModels.get(missionId);
}

List<Ptr<IMissionModel>> GameModel::getSubmissionModels(const std::string& missionId) const {
    return _activeMissionModels.values().filter(
        [&](const Ptr<IMissionModel>& model) { return model->isSubmission(missionId); });
}

bool GameModel::getGlobalFlag(GlobalFlags flag) const {
    return GOPlayerExtension::getGlobalFlag(_player, flag);
}

Ptr<LevelsSettings> GameModel::levelsSettings() {
    if (!_levelsSettings) {
        _levelsSettings = IoCHelper::instantiate<LevelsSettings>();
    }
    return _levelsSettings;
}

Ptr<ISimpleLibrary<PvPShipsTemplate>> GameModel::pvpShipsLibrary() const {
    return service<ISimpleLibrary<PvPShipsTemplate>>();
}

void GameModel::loadGameData() {
    _heroesLibrary->update();
    // The cutscene sequences are loaded by a hook (with their default folder and index): their importer lives in a
    // feature that this folder may not include.
    for (const auto hook : service<SessionHooks>()->gameDataMethods) {
        hook();
    }
    // One copy of the server's settings for the whole game: the service's, read again here, so that the level curve
    // and the windows that look the settings up see the same values as this model after new data.
    const Ptr<IGameSettingsServer> serverSettings = service<IGameSettingsServer>();
    serverSettings->update();
    _gameSettings = serverSettings->settings();
}

} // namespace tw
