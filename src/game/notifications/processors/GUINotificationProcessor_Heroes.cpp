#include "game/notifications/processors/GUINotificationProcessor_Heroes.h"

#include "game/core/json/MergeObject.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/ITechTreeModel.h"

namespace tw {
namespace {

using enum NotificationType;
using Ids = IGUINotificationAggregator::Ids;
using TaskStatus = HeroTaskData::Status;

constexpr char kHeroTasks[] = "hero_tasks";
constexpr char kShipUpgradeId[] = "shipUpgrade";

} // namespace

GUINotificationProcessor_Heroes::GUINotificationProcessor_Heroes(Ptr<IGUINotificationAggregator> aggregator,
                                                                 Ptr<ILog> log, Ptr<IServer> server,
                                                                 Ptr<IPlayerState> playerState)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)) {
    using Self = GUINotificationProcessor_Heroes;
    stateChangeTrack(HeroesPath, bindWeak(this, &Self::onHeroesBefore), bindWeak(this, &Self::onHeroesChanged));
    reassessAll();
    announceHeroBadges();
    stateChangeTrack(HeroTasksPath, bindWeak(this, &Self::onHeroTasksActiveChanged));
    followAndRun(kHeroTasks, bindWeak(this, &Self::onHeroTasksChanged));
}

// A change is handled by the heroes it names, so that one hero's experience costs the same in any roster. A
// replacement higher up can drop heroes that it does not name; the count shows that, and then all are read again.
void GUINotificationProcessor_Heroes::onHeroesBefore(const std::string&, const Json& change) {
    const Ptr<PlayerHeroes>& heroes = _playerState->state()->heroes;
    if (!_heroesChange) {
        _heroesChange = HeroesChange{.countBefore = heroes ? heroes->by_id.count() : 0};
    }
    for (std::string& id : changedKeys(change)) {
        if (!_heroesChange->named.insert(id).second) {
            continue;
        }
        if (heroes && heroes->by_id.contains(id)) {
            _heroesChange->knownBefore.insert(id);
        }
        _heroesChange->touched.push_back(std::move(id));
    }
}

void GUINotificationProcessor_Heroes::onHeroesChanged(const std::string&, const Json& change) {
    const Ptr<PlayerHeroes>& heroes = _playerState->state()->heroes;
    // A spelling of the path met again in the same event finds the change already handled, and only reads its heroes.
    const std::optional<HeroesChange> noted = std::exchange(_heroesChange, {});
    const List<std::string> touched = noted ? noted->touched : changedKeys(change);
    int expectedCount = noted ? noted->countBefore : 0;
    Ids joined;
    for (const std::string& id : touched) {
        const bool known = noted && noted->knownBefore.contains(id);
        const bool owned = heroes && heroes->by_id.contains(id);
        expectedCount += int(owned) - int(known);
        // A hero that joins the document is new until the player has looked at it; one seen before stays seen.
        if (noted && owned && !known) {
            joined.push_back(id);
        }
    }
    const int count = heroes ? heroes->by_id.count() : 0;
    if (noted && count != expectedCount) {
        reassessAll();
    } else if (reassess(touched)) {
        orderReachable();
    }
    if (noted) {
        _guiNotificationAggregator->notificationsForTypeAdd(HeroNew, std::move(joined));
    }
    announceHeroBadges();
}

/// A hero with the experience for its next level: to unlock while it is only known, else to level up.
bool GUINotificationProcessor_Heroes::reassess(const List<std::string>& ids) {
    const Ptr<PlayerHeroes>& heroes = _playerState->state()->heroes;
    bool changed = false;
    for (const std::string& id : ids) {
        const Ptr<PlayerHero> hero = heroes ? heroes->by_id.get(id) : Ptr<PlayerHero>();
        // A hero that the catalogues lack has nothing to reach.
        const bool reachable = hero && hero->goHero && PlayerHeroExtension::isUpgradable(hero);
        const bool locked = reachable && PlayerHeroExtension::isLocked(hero);
        changed |= (reachable && locked) ? _reachable.unlock.insert(id).second : _reachable.unlock.erase(id) > 0;
        changed |= (reachable && !locked) ? _reachable.upgrade.insert(id).second : _reachable.upgrade.erase(id) > 0;
    }
    return changed;
}

void GUINotificationProcessor_Heroes::reassessAll() {
    const Ptr<PlayerHeroes>& heroes = _playerState->state()->heroes;
    _reachable.unlock.clear();
    _reachable.upgrade.clear();
    reassess(heroes ? heroes->by_id.keys() : Ids());
    orderReachable();
}

void GUINotificationProcessor_Heroes::orderReachable() {
    _reachable.unlockInOrder.clear();
    _reachable.upgradeInOrder.clear();
    const Ptr<PlayerHeroes>& heroes = _playerState->state()->heroes;
    if (!heroes) {
        return;
    }
    for (const auto& [id, hero] : heroes->by_id) {
        if (_reachable.unlock.contains(id)) {
            _reachable.unlockInOrder.push_back(id);
        } else if (_reachable.upgrade.contains(id)) {
            _reachable.upgradeInOrder.push_back(id);
        }
    }
}

void GUINotificationProcessor_Heroes::announceHeroBadges() {
    _guiNotificationAggregator->notificationsForType(HeroUnlock, _reachable.unlockInOrder);
    _guiNotificationAggregator->notificationsForType(HeroUpgrade, _reachable.upgradeInOrder);
    // Without a ship there is no cabin to fit out.
    if (_playerState->state()->tech_tree && _techTreeModel->isSendNotif()) {
        _guiNotificationAggregator->notificationsForType(ShipUpgrade, {kShipUpgradeId});
    }
}

void GUINotificationProcessor_Heroes::onHeroTasksChanged() {
    const Ptr<HeroTasks>& tasks = _playerState->state()->hero_tasks;
    if (!tasks) {
        return;
    }
    _guiNotificationAggregator->removeObsoleteSeen(tasks->active.keys(), HeroTaskNew);
    Ids claim;
    Ids fresh;
    for (const auto& [id, task] : tasks->active) {
        if (task && task->status == TaskStatus::complete) {
            claim.push_back(id);
        } else if (task && task->status == TaskStatus::open) {
            fresh.push_back(id);
        }
    }
    _guiNotificationAggregator->notificationsForType(HeroTaskClaim, claim);
    _guiNotificationAggregator->notificationsForType(HeroTaskNew, fresh);
}

void GUINotificationProcessor_Heroes::onHeroTasksActiveChanged(const std::string&, const Json& change) {
    const Ptr<HeroTasks>& tasks = _playerState->state()->hero_tasks;
    if (change.isNull() || !tasks) {
        return;
    }
    for (const std::string& id : changedKeys(change)) {
        const Ptr<HeroTaskData> task = tasks->active.get(id);
        if (task && task->status == TaskStatus::complete) {
            toast(NotificationQueueItemData::Type::HeroTaskFinished, id);
        }
    }
}

} // namespace tw
