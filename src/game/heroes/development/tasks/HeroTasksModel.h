/*
 * Serves the hero tasks out of the player state and sends the server the requests to start, claim
 * and skip them. A change of the state only clears _synced and tells the listeners; the next
 * tasks() call rebuilds the list.
 */
#pragma once

#include "game/heroes/development/tasks/IHeroTasksModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;

/// Collects the task list at the first read after a change.
class HeroTasksModel final : public ServerModel, public IHeroTasksModel {
public:
    static constexpr char LogTag[] = "HeroTasksModel";

    HeroTasksModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState);

    List<Ptr<HeroTaskWrapper>> tasks() override;
    void start(const std::string& taskId, const List<std::string>& team, Action<> onAnswered) override;
    void claim(const std::string& taskId, Action<const Ptr<RecompenseHelper>&> callback) override;
    void skip(const std::string& taskId, Action<> onAnswered) override;
    void cleanOldTasks() override;

private:
    void onTasksChanged();
    void collectTasks();
    List<Ptr<PlayerHero>> resolveTeam(const List<std::string>& heroIds) const;

    Ptr<IPlayerState> _playerState;
    List<Ptr<HeroTaskWrapper>> _tasks;
    // Stays false while the state holds no tasks record, so every read tries again.
    bool _synced = false;
};

} // namespace tw
