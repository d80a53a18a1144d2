#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

#include <unordered_set>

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
    /// What a change of the heroes touched, noted before it is merged.
    struct HeroesChange {
        int countBefore = 0;
        List<std::string> touched;
        std::unordered_set<std::string> named;
        std::unordered_set<std::string> knownBefore;
    };
    /// The heroes with the experience for their next level, in the roster's order.
    struct Reachable {
        std::unordered_set<std::string> unlock;
        std::unordered_set<std::string> upgrade;
        List<std::string> unlockInOrder;
        List<std::string> upgradeInOrder;
    };

    void onHeroesBefore(const std::string& command, const Json& change);
    void onHeroesChanged(const std::string& command, const Json& change);
    /// Works out again whether each of these heroes has a level to reach; true when any answer changed.
    bool reassess(const List<std::string>& ids);
    void reassessAll();
    void orderReachable();
    void announceHeroBadges();
    void onHeroTasksChanged();
    void onHeroTasksActiveChanged(const std::string& command, const Json& change);

    Ptr<IPlayerState> _playerState;
    LazyInjection<ITechTreeModel> _techTreeModel;
    /// Noted just before a change of the heroes; none outside one.
    std::optional<HeroesChange> _heroesChange;
    Reachable _reachable;
};

} // namespace tw
