#include "game/gui/controls/topbar/Currency.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/controls/Button.h"
#include "game/core/Utils.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/CurrencyItem.h"
#include "game/gui/core/IGUILoader.h"
#include "game/server/models/RMPath.h"

namespace tw {

namespace {

constexpr int kValidationDelayMs = 2500;

using Kind = Currency::Type;

/// From left to right. Each counter is made and put after the ones before it, which gives the same row as putting each
/// first in the reverse order, ahead of any children of the bar's own template.
constexpr Kind kCounters[] = {Kind::battle_points, Kind::autobattle_points, Kind::gold,
                              Kind::premium,       Kind::clan_points,       Kind::tech_points};

bool isUnlocked(Kind kind) {
    const Ptr<IGameModel> game = service<IGameModel>();
    switch (kind) {
    case Kind::autobattle_points:
        return game->getGlobalFlag(GlobalFlags::autobattle_pve_enabled);
    case Kind::clan_points:
        return game->getGlobalFlag(GlobalFlags::clan_join);
    case Kind::tech_points:
        return !game->getGlobalFlag(GlobalFlags::tech_tree_lock);
    default:
        return true;
    }
}

} // namespace

TW_ENUM_VALUES(Currency::Type, none, gold, premium, vip_points, battle_points, autobattle_points, clan_points,
               clan_rating, tech_points, gold_premium, gold_vippoints, gold_premium_vippoints,
               gold_premium_battlepoints, gold_premium_autobattlepoints, gold_premium_clanpoints, premium_techpoints,
               techpoints_premium, gold_premium_techpoints, gold_premium_clanpoints_techpoints);
TW_FIELDS(Currency, _type);

Recompense CurrencyTypeExtensions::getRecompenceType(Currency::Type type) {
    return enumFromName<Recompense>(enumName(type)).value_or(Recompense::none);
}

int Currency::byType(Type kind, const Ptr<PlayerWealth>& wealth) {
    switch (kind) {
    case Type::gold:
        return wealth->gold;
    case Type::premium:
        return wealth->premium;
    case Type::battle_points:
        return wealth->battle_points;
    case Type::autobattle_points:
        return wealth->autobattle_points;
    case Type::clan_points:
        return wealth->clan_points;
    case Type::tech_points:
        return wealth->tech_points;
    default:
        throw Error(format("The wealth has no single amount of '{0}'", kind));
    }
}

void Currency::whenStarted() {
    loadStats();
    updateCurrenciesEnabled();
    _subscriptions.add(service<IGameModel>()->onDataChanged()->addEventListener(
        RMPath::addUserAlias(RMPath::Wealth), bind(this, &Currency::validateCurrenciesOrSchedule)));
    _subscriptions.add(service<IEventDispatcher>()->addEventListener(GlobalEventsName::GlobalFlagsChanged,
                                                                     bind(this, &Currency::updateCurrenciesEnabled)));
    _validateCurrenciesTask = _scheduler->schedule(kValidationDelayMs, bind(this, &Currency::validateCurrencies));
    _recompenseAccruer->onRecompenseChanged += bind(this, &Currency::updateStats);
}

void Currency::whenDestroyed() {
    _subscriptions.Dispose();
    if (const Ptr<IRecompenseAccruer>& accruer = _recompenseAccruer.safeInstance()) {
        accruer->onRecompenseChanged.removeAll(this);
    }
}

Ptr<PlayerWealth> Currency::shownWealth() const {
    return GOPlayerExtension::minus(service<IGameModel>()->player()->wealth, _recompenseAccruer->totalPending());
}

void Currency::loadStats() {
    const Ptr<PlayerWealth> wealth = shownWealth();
    for (const Type kind : kCounters) {
        checkLoadCurrency(kind, wealth);
    }
}

void Currency::checkLoadCurrency(Type kind, const Ptr<PlayerWealth>& wealth) {
    if (!Utils::checkFlag(_type, kind)) {
        return;
    }
    const Ref<CurrencyItem> item = service<IGUILoader>()->loadWidget<CurrencyItem>(object());
    item->set(byType(kind, wealth));
    item->show(kind);
    item->object()->setSiblingIndex(_values.count());
    _values.add(kind, item);
    // The tooltip opens under the counter rather than the bar: the bar lays its children out in a row, and a tooltip
    // among them would take a place in it.
    item->getComponent<Button>()->onClick += bind(item, [item, kind] {
        Tooltip::show({Tooltip::Type::reward_stat, enumName(kind), item}, item);
    });
}

void Currency::updateCurrenciesEnabled() {
    for (const auto& [kind, item] : _values) {
        item->object()->setActive(isUnlocked(kind));
    }
}

void Currency::updateStats(const Ptr<PlayerWealth>& wealthBefore, const Ptr<PlayerWealth>& wealthAfter) {
    // A counter that is not seen is set at once: a hidden bar hides them all, and a counter still locked by its flag
    // is hidden on its own; animating it would only delay its text for the moment it appears.
    for (const auto& [kind, item] : _values) {
        updateStat(kind, byType(kind, wealthBefore), byType(kind, wealthAfter), !item->object()->activeInHierarchy());
    }
}

void Currency::updateStat(Type kind, int valueWas, int valueNow, bool immediate) {
    const Ref<CurrencyItem>* item = _values.find(kind);
    if (valueWas == valueNow || !item) {
        return;
    }
    if (immediate) {
        (*item)->set(valueNow);
    } else {
        (*item)->update(valueWas, valueNow);
    }
}

void Currency::validateCurrenciesOrSchedule() {
    if (object()->activeInHierarchy()) {
        _scheduler->reset(_validateCurrenciesTask, kValidationDelayMs);
    } else {
        validateCurrencies();
    }
}

void Currency::validateCurrencies() {
    const Ptr<PlayerWealth> wealth = shownWealth();
    for (const auto& [kind, item] : _values) {
        updateStat(kind, item->valueShown(), byType(kind, wealth), true);
    }
}

} // namespace tw
