#pragma once

#include "game/map/IMissionModel.h"

namespace tw {

class IEventDispatcher;
class IGameModel;
class ILog;
class IServer;

/// Listens to the game model's announcements of the mission's paths from `initModel` until `shutdown`.
class MissionModel final : public IMissionModel {
public:
    static constexpr char LogTag[] = "MissionModel";

    MissionModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IGameModel> gameModel, Ptr<IEventDispatcher> eventDispatcher);

    Ptr<GOMission> mission() const override { return _mission; }
    void initModel(const Ptr<GOMission>& mission) override;
    void shutdown() override;
    void missionAction(const std::string& episode, const std::string& action) override;
    void missionFinish() override;
    void missionCancel() override;
    bool isSubmission(const std::string& baseMissionName) const override;

private:
    void listen(const char* field, void (MissionModel::*handler)());
    void episodesChanged();
    void encounterChanged();
    void finishedEpisodesChanged();

    Ptr<ILog> _log;
    Ptr<IServer> _server;
    Weak<IGameModel> _gameModel;
    Ptr<IEventDispatcher> _eventDispatcher;

    Ptr<GOMission> _mission;
    List<std::string> _seenActiveEpisodes;
    List<Ptr<IDisposable>> _subscriptions;
};

} // namespace tw
