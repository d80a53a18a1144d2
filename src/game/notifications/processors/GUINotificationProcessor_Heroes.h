#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;
class ITechTreeModel;

/// Heroes that can be unlocked or levelled up, the ship's cabins, and hero tasks to start or to claim.
class GUINotificationProcessor_Heroes final : public GUINotificationProcessor {
public:
    static constexpr char HeroesPath[] = "heroes.by_id";
    static constexpr char HeroTasksPath[] = "hero_tasks.active";

    GUINotificationProcessor_Heroes(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                    Ptr<IPlayerState> playerState);

private:
    void onHeroesBefore();
    void onHeroesChanged();
    void onHeroTasksChanged();
    void onHeroTasksActiveChanged(const std::string& command, const Json& change);

    Ptr<IPlayerState> _playerState;
    LazyInjection<ITechTreeModel> _techTreeModel;
    /// The heroes of the document just before a change of them; none outside one.
    std::optional<List<std::string>> _heroesBefore;
};

} // namespace tw
