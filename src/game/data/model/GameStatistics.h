#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "game/core/events/Disposables.h"

namespace tw {

class IEventDispatcher;
class IGameModel;
class IPlatformStuff;
class IServer;
class IStat;
class IStatDataAggregator;
struct PlayerHero;

/// The game model's share of the statistics: the player's fields that ride along with every event, and the events
/// about stamina, quests and opened pushes.
class GameStatistics final : public virtual Object {
public:
    GameStatistics(Ptr<IStat> stat, Ptr<IStatDataAggregator> aggregator, Ptr<IEventDispatcher> eventDispatcher,
                   Ptr<IPlatformStuff> platform, Ptr<IServer> server, IGameModel* model);

    void start();

    /// Drops the fields of every group, not only its own.
    void stop();

    /// The stamina, by id, of the heroes that the event changes. Ask before the event is merged.
    StringMap<int> getHeroesForStat(const Json& message) const;

    void sendBattleStamina(const StringMap<int>& staminaBefore);
    void sendRestoredStamina(const List<std::string>& heroIds, int price);
    void sendQuestChanges(const std::string& questId, const std::string& status);

private:
    void registerGlobalFields();
    void registerServiceOptionFields();
    Json serviceOptionValue(const std::string& key) const;
    void sendOpenedPushes();

    Ptr<IStat> _stat;
    Ptr<IStatDataAggregator> _aggregator;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IPlatformStuff> _platform;
    Ptr<IServer> _server;
    Weak<IGameModel> _model;
    Disposables _subscriptions;
};

} // namespace tw
