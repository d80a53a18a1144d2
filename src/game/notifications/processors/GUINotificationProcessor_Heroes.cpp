#include "game/notifications/processors/GUINotificationProcessor_Heroes.h"

#include "game/core/json/MergeObject.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/ships/GOTechTree.h"
#include "game/ships/ITechTreeModel.h"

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
    onHeroesChanged();
    stateChangeTrack(HeroTasksPath, bindWeak(this, &Self::onHeroTasksActiveChanged));
    followAndRun(kHeroTasks, bindWeak(this, &Self::onHeroTasksChanged));
}

void GUINotificationProcessor_Heroes::onHeroesBefore() {
    const Ptr<PlayerHeroes>& heroes = _playerState->state()->heroes;
    _heroesBefore = heroes ? heroes->by_id.keys() : Ids();
}

/// A hero with the experience for its next level: to unlock while it is only known, else to level up.
void GUINotificationProcessor_Heroes::onHeroesChanged() {
    Ids unlock;
    Ids upgrade;
    const Ptr<PlayerHeroes>& heroes = _playerState->state()->heroes;
    if (heroes) {
        for (const auto& [id, hero] : heroes->by_id) {
            // A hero that the catalogues lack has nothing to reach.
            if (hero && hero->goHero && PlayerHeroExtension::isUpgradable(hero)) {
                (PlayerHeroExtension::isLocked(hero) ? unlock : upgrade).push_back(id);
            }
        }
    }
    // A hero that joins the document is new until the player has looked at it; one seen before stays seen.
    if (_heroesBefore) {
        const Ids owned = heroes ? heroes->by_id.keys() : Ids();
        _guiNotificationAggregator->notificationsForTypeAdd(
            HeroNew, GUINotificationAggregatorExtensions::newValues(*std::exchange(_heroesBefore, {}), owned));
    }
    _guiNotificationAggregator->notificationsForType(HeroUnlock, unlock);
    _guiNotificationAggregator->notificationsForType(HeroUpgrade, upgrade);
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
