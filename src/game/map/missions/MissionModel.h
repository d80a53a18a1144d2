#pragma once

#include "game/data/missions/IMissionModel.h"

namespace tw {

class IEventDispatcher;
class IGameModel;
class IJsonToDictionary;
class ILog;
class IServer;
class IWritableStorage;

/// Listens to the game model's announcements of the mission's paths from `initModel` until `shutdown`.
/// It answers no server message of its own, so it has no message router: the game model merges every answer, and
/// the mission's paths tell it what changed.
class MissionModel final : public IMissionModel {
public:
    static constexpr char LogTag[] = "MissionModel";
    static constexpr char DataFilePattern[] = "mission/{0}.json";

    MissionModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IGameModel> gameModel, Ptr<IJsonToDictionary> jsonToDictionary,
                 Ptr<IWritableStorage> storage, Ptr<IEventDispatcher> eventDispatcher);

    Ptr<GOMission> mission() const override { return _mission; }
    void initModel(const Ptr<GOMission>& mission) override;
    void shutdown() override;
    void missionAction(const std::string& episode, const std::string& action) override;
    void missionFinish() override;
    void missionCancel() override;
    bool isSubmission(const std::string& baseMissionName) const override;

    /// The game model's change path of the followed mission: "user.missions.active." and its id.
    std::string currentMissionEventPath() const;

    /// A mission's own file in the writable folder. Null, with the error logged, when it is missing, empty or not
    /// JSON. The missions that the game plays come with the player's document; nothing reads these files yet.
    Json loadMissionData(const std::string& missionId) const;

private:
    void listen(const char* field, void (MissionModel::*handler)());
    void episodesChanged();
    void encounterChanged();
    void finishedEpisodesChanged();

    Ptr<ILog> _log;
    Ptr<IServer> _server;
    Weak<IGameModel> _gameModel;
    Ptr<IJsonToDictionary> _jsonToDictionary;
    Ptr<IWritableStorage> _storage;
    Ptr<IEventDispatcher> _eventDispatcher;

    Ptr<GOMission> _mission;
    List<std::string> _seenActiveEpisodes;
    List<Ptr<IDisposable>> _subscriptions;
};

} // namespace tw
