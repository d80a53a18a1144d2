/*
 * Follows one active mission and turns changes of its record into events, while the player's
 * actions go out to the server as messages. `initModel` has to come first, because the paths, the
 * messages and `shutdown` all read the mission it stores. The handlers take no data from the
 * announcements: they read the episodes from the stored record when they are called.
 */
#include "game/map/missions/MissionModel.h"

#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/missions/GOMission.h"
#include "game/data/model/IGameModel.h"
#include "game/server/IServer.h"
#include "game/server/requests/QuestRequests.h"

namespace tw {

MissionModel::MissionModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IGameModel> gameModel,
                           Ptr<IJsonToDictionary> jsonToDictionary, Ptr<IWritableStorage> storage,
                           Ptr<IEventDispatcher> eventDispatcher)
    : _log(std::move(log)),
      _server(std::move(server)),
      _gameModel(gameModel),
      _jsonToDictionary(std::move(jsonToDictionary)),
      _storage(std::move(storage)),
      _eventDispatcher(std::move(eventDispatcher)) {}

void MissionModel::initModel(const Ptr<GOMission>& mission) {
    _log->LogFormat(LogLevels::Debug, LogTag, "Mission model with id '{0}' has been created", mission->id);
    _mission = mission;
    // Episodes that are active at the start count as seen, so the first change reports only those
    // that came later.
    _seenActiveEpisodes = mission->active_episodes;
    listen("encounter", &MissionModel::encounterChanged);
    listen("active_episodes", &MissionModel::episodesChanged);
    listen("finished_episodes", &MissionModel::finishedEpisodesChanged);
    // A completed encounter runs the same comparison as a change of the active episodes.
    _gameModel->onEncounterCompleted += bindWeak(this, &MissionModel::episodesChanged);
}

void MissionModel::listen(const char* field, void (MissionModel::*handler)()) {
    const std::string path = currentMissionEventPath() + "." + field;
    _subscriptions.push_back(_gameModel->onDataChanged()->addEventListener(path, bindWeak(this, handler)));
}

std::string MissionModel::currentMissionEventPath() const {
    return format("user.missions.active.{0}", _mission->id);
}

void MissionModel::shutdown() {
    _log->LogFormat(LogLevels::Debug, LogTag, "Mission model with id '{0}' has been shutdown", _mission->id);
    _log->Log(LogLevels::Debug, LogTag, "Shutdown.");
    // The list is emptied before the first subscription is disposed of, so a second call finds
    // nothing left to dispose of.
    for (const Ptr<IDisposable>& subscription : std::exchange(_subscriptions, {})) {
        subscription->Dispose();
    }
    _gameModel->onEncounterCompleted -= bindWeak(this, &MissionModel::episodesChanged);
    // Raised last, when the model has already given up its subscriptions.
    onShutdown();
}

Json MissionModel::loadMissionData(const std::string& missionId) const {
    const std::string fileName = format(DataFilePattern, missionId);
    const std::optional<std::string> text = _storage->readText(fileName);
    if (!text || text->empty()) {
        _log->LogErrorFormat(LogTag, "Can't load mission data from file {0}", fileName);
        return {};
    }
    try {
        return _jsonToDictionary->parse(*text);
    } catch (const Error&) {
        _log->LogErrorFormat(LogTag, "Can't parse mission '{0}'!", fileName);
        return {};
    }
}

void MissionModel::episodesChanged() {
    const List<std::string> active = _mission->active_episodes;
    // With a and b seen and b and c active now, only c is fresh.
    const List<std::string> fresh =
        active.filter([this](const std::string& id) { return !_seenActiveEpisodes.contains(id); });
    // Stored before the events go out, so a listener that causes another change does not get the
    // same episodes as new again. The list is replaced, not added to: an episode that leaves and
    // comes back counts as new once more.
    _seenActiveEpisodes = active;
    if (!fresh.empty()) {
        onNewActiveEpisodes(this, fresh);
    }
    // Raised even when nothing is fresh, so listeners also learn of episodes that have gone.
    onEpisodesChanged(this, active);
}

void MissionModel::encounterChanged() {
    // The episodes are announced first, so this model's own listeners are up to date before the
    // global event goes out.
    episodesChanged();
    _eventDispatcher->executeEvent(GlobalEventsName::EncounterChanged, _mission->id);
}

void MissionModel::finishedEpisodesChanged() {
    onFinishedEpisodesChanged(this, _mission->finished_episodes);
}

void MissionModel::missionAction(const std::string& episode, const std::string& action) {
    // Nothing changes in the local record here, nor in the two methods below.
    _server->sendImportantMessage(SMMissionAction(_mission->id, episode, action));
}

void MissionModel::missionFinish() {
    _server->sendImportantMessage(SMMissionFinish(_mission->id));
}

void MissionModel::missionCancel() {
    _server->sendImportantMessage(SMMissionCancel(_mission->id));
}

bool MissionModel::isSubmission(const std::string& baseMissionName) const {
    return text::contains(_mission->id, "@" + baseMissionName);
}

} // namespace tw
