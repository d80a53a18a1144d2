#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/events/Disposables.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class CurrencyItem;
class IRecompenseAccruer;
class IScheduler;
class ISchedulerTask;
struct PlayerWealth;
enum class Recompense;

/// A row of currency counters ("GUI/Widgets/Currency"). It shows the player's wealth less the rewards that have not
/// been shown yet, and counts up as they are released.
class Currency : public Component {
    TW_CLASS(Currency, Component);

    /// A set of currencies.
    enum class Type {
        none = 0,
        gold = 1,
        premium = 2,
        vip_points = 4,
        battle_points = 8,
        autobattle_points = 16,
        clan_points = 32,
        clan_rating = 64,
        tech_points = 128,
        gold_premium = 3,
        gold_vippoints = 5,
        gold_premium_vippoints = 7,
        gold_premium_battlepoints = 11,
        gold_premium_autobattlepoints = 19,
        gold_premium_clanpoints = 35,
        premium_techpoints = 130,
        techpoints_premium = 130,
        gold_premium_techpoints = 131,
        gold_premium_clanpoints_techpoints = 163
    };

    /// Throws for a kind that never gets a counter.
    static int byType(Type kind, const Ptr<PlayerWealth>& wealth);

    Type type() const { return _type; }
    /// Counts only before the first frame.
    void setType(Type type) { _type = type; }

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    Ptr<PlayerWealth> shownWealth() const;
    void loadStats();
    void checkLoadCurrency(Type kind, const Ptr<PlayerWealth>& wealth);
    void updateCurrenciesEnabled();
    void updateStats(const Ptr<PlayerWealth>& wealthBefore, const Ptr<PlayerWealth>& wealthAfter);
    void updateStat(Type kind, int valueWas, int valueNow, bool immediate);
    void validateCurrenciesOrSchedule();
    void validateCurrencies();

    Type _type = Type::gold_premium;
    OrderedMap<Type, Ref<CurrencyItem>> _values;
    Ptr<ISchedulerTask> _validateCurrenciesTask;
    Disposables _subscriptions;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<IRecompenseAccruer> _recompenseAccruer;
};
TW_ENUM(Currency::Type);

namespace CurrencyTypeExtensions {

/// `none` for a combination.
Recompense getRecompenceType(Currency::Type type);

} // namespace CurrencyTypeExtensions

} // namespace tw
