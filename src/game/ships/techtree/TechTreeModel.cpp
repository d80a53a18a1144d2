/*
 * Answers questions about the player's ship by joining the player's state with the ship and buff
 * catalogues, and sends the player's tech tree requests to the server. Nothing is changed locally
 * by a request: the outcome arrives as a change of "tech_tree" in the state. Around such a change
 * beforeShipChanged notes the running steps and the ship's id, and shipChanged compares them with
 * the new state and raises the events. The notification check keeps its own memory of met
 * requirements between calls.
 */
#include "game/ships/techtree/TechTreeModel.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IServer.h"
#include "game/server/requests/TechTreeRequests.h"
#include "game/ships/techtree/BuffPercent.h"

namespace tw {
namespace {

/// The unlocking comes first. A record without a name is no step.
List<Ptr<GOBuffInWork>> runningSteps(const Ptr<GOTechTree>& ship) {
    if (!ship) {
        return {};
    }
    const List<Ptr<GOBuffInWork>> steps = {ship->unlocking_buff, ship->updating_buff};
    return steps.filter([](const Ptr<GOBuffInWork>& step) { return step && !step->name.empty(); });
}

// Null entries and heroes for which isOpen holds are left out; without a collection the count is
// 0.
int ownedHeroCount(const Ptr<PlayerHeroes>& heroes) {
    const auto isOwned = [](const Ptr<PlayerHero>& hero) { return hero && !PlayerHeroExtension::isOpen(hero); };
    return heroes ? heroes->by_id.values().countIf(isOwned) : 0;
}

// Adds up the prices of the steps above min_level, up to the reached level or max_level, whichever
// is lower. With min_level 0 and max_level 5, a reached level of 3 adds steps 1, 2 and 3, and a
// reached level of 7 stops at 5. A step without a price adds nothing.
int spentTechPoints(const TechTreeBuff& buff, int reachedLevel) {
    int points = 0;
    for (int level = buff.min_level + 1; level <= std::min(buff.max_level, reachedLevel); ++level) {
        if (const Ptr<RecompenseHelper> price = buff.stepPrice(level)) {
            points += price->tech_points;
        }
    }
    return points;
}

} // namespace

TechTreeModel::TechTreeModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                             Ptr<ISimpleLibrary<Buff>> buffLibrary, Ptr<ISimpleLibrary<TechTree>> techTreeLibrary,
                             Ptr<IEventDispatcher> eventDispatcher, Ptr<ISimpleDiskStorage> storage)
    : ServerModel(std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _buffLibrary(std::move(buffLibrary)),
      _techTreeLibrary(std::move(techTreeLibrary)),
      _eventDispatcher(std::move(eventDispatcher)),
      _settings(
          MergeObjectUtility::asObject<TechTreeUpgradeSettings>(storage->readJson(TechTree::FilePath)["settings"])) {
    // The two handlers work as a pair: the first has to read the state while it is still the old
    // one, the second once it is new.
    stateChangeTrack("tech_tree", bindWeak(this, &TechTreeModel::beforeShipChanged),
                     bindWeak(this, &TechTreeModel::shipChanged));
}

// Never null: when the file had no settings, each call makes a fresh default set, so a change made
// to that set is not seen by the next caller.
Ptr<TechTreeUpgradeSettings> TechTreeModel::settings() {
    return _settings ? _settings : make<TechTreeUpgradeSettings>();
}

Ptr<GOTechTree> TechTreeModel::playerShip() const {
    return _playerState->state()->tech_tree;
}

// An empty id is stopped here, because getShipById would log a warning for it, and a player
// without a ship is no error.
Ptr<TechTree> TechTreeModel::templateOf(const Ptr<GOTechTree>& ship) {
    return ship && !ship->ident.empty() ? getShipById(ship->ident) : nullptr;
}

std::string TechTreeModel::currentShip() const {
    return playerShip() ? playerShip()->ident : std::string();
}

List<std::string> TechTreeModel::getCurrentBuffs() {
    const Ptr<TechTree> ship = templateOf(playerShip());
    return ship ? ship->buffs.keys() : List<std::string>();
}

Ptr<TechTreeBuffWrapper> TechTreeModel::getBuff(const std::string& buffName) {
    return getBuff(playerShip(), buffName);
}

// Null only without a tech tree. Otherwise the wrapper is always made, but its parts may be
// missing: template_ when the catalogue lacks the ship or the buff, playerBuffData when the player
// has no record of it. Callers must check each part they use.
Ptr<TechTreeBuffWrapper> TechTreeModel::getBuff(const Ptr<GOTechTree>& techTree, const std::string& buffName) {
    if (!techTree) {
        return nullptr;
    }
    const Ptr<TechTree> ship = templateOf(techTree);
    const auto buff = make<TechTreeBuffWrapper>();
    buff->buffId = buffName;
    buff->template_ = ship ? ship->buffs.get(buffName) : nullptr;
    buff->playerBuffData = techTree->buffs.get(buffName);
    buff->buffData = _buffLibrary->itemById(buffName);
    return buff;
}

List<std::string> TechTreeModel::getAllShipsId() {
    return _techTreeLibrary->keys();
}

Ptr<TechTree> TechTreeModel::getShipById(const std::string& shipId) {
    if (shipId.empty()) {
        _log->Log(LogLevels::Warning, LogTag, "trying to get empty id");
        return nullptr;
    }
    return _techTreeLibrary->itemById(shipId);
}

int TechTreeModel::currentCount(const Requirement& requirement) const {
    switch (requirement.entity) {
    case Requirement::Entity::level:
        return _playerState->state()->level;
    case Requirement::Entity::total_hero_weight:
        return _heroCollectionModel->collectionWeight();
    case Requirement::Entity::hero_count:
        return ownedHeroCount(_playerState->state()->heroes);
    // Any other kind of requirement is compared as if the player had 0 of it.
    default:
        return 0;
    }
}

// Gives one entry for each met requirement, even when two share an entity, so that isSendNotif can
// compare the count with that of all the requirements.
List<std::string> TechTreeModel::checkBuffRequirements(const Ptr<TechTreeBuffWrapper>& buffWrapper) {
    List<std::string> met;
    if (!buffWrapper->template_) {
        return met;
    }
    for (const Ptr<Requirement>& requirement : buffWrapper->template_->reqs) {
        if (requirement && RequirementsHelper::checkRequirement(*requirement, currentCount(*requirement))) {
            met.push_back(toString(requirement->entity));
        }
    }
    return met;
}

// True when some buff's count of met requirements has changed since the last check and is now
// complete. Asking uses up the news: with 3 requirements, going from 2 met to 3 gives true, and
// the next call finds 3 again and gives false. A buff first seen without the lock is only
// recorded, even if it is already complete.
bool TechTreeModel::isSendNotif() {
    const bool locked = GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::tech_tree_lock);
    bool anyReady = false;
    for (const std::string& id : getCurrentBuffs()) {
        const Ptr<TechTreeBuffWrapper> buff = getBuff(id);
        // The ids are the ship template's own keys, but a catalogue may name a buff without describing it: that buff
        // has no requirements to meet, and the others are still counted.
        if (!buff || !buff->template_) {
            if (!_buffsWithoutTemplate.contains(id)) {
                _buffsWithoutTemplate.push_back(id);
                _log->Log(LogLevels::Warning, LogTag, "the ship's buff " + id + " has no template");
            }
            continue;
        }
        const int met = checkBuffRequirements(buff).count();
        // A buff first met behind the lock starts from nothing, so that it reports once the lock is lifted.
        const bool isNew = _lastCompleteReq.tryAdd(id, locked ? 0 : met);
        // The lock is tested before the exchange, so the remembered count stands still while
        // locked and the progress made meanwhile is noticed afterwards. The loop does not stop at
        // the first ready buff, because the counts of the others must be brought up to date too.
        if (!isNew && !locked && std::exchange(_lastCompleteReq.at(id), met) != met) {
            anyReady |= met == buff->template_->reqs.count();
        }
    }
    return anyReady;
}

// These are the player's own taps on the tech tree, and their results come only as diffs of "tech_tree": a refused one
// changes nothing the screen could show, so the refusal is told, as every refused request of the player's is.
void TechTreeModel::buffLevelUp(const std::string& buffName, BuffLevelUpMethod levelUpMethod) {
    if (levelUpMethod == BuffLevelUpMethod::upgrade) {
        _server->sendMessage(SMTechTreeLevelUp(buffName), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
    } else {
        _server->sendMessage(SMTechTreeUnlockBuff(buffName), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
    }
}

void TechTreeModel::buffSkipTime() {
    _server->sendMessage(SMTechTreeSkipTime(), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

void TechTreeModel::buyNewShip(const std::string& shipName) {
    _server->sendMessage(SMTechTreeBuyNewShip(shipName), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

// A refused name leaves the document as it was, so no change of "tech_tree" would ever take back the name the screen
// already shows; the answer is asked for only to tell the screen that it must show the ship's own name again.
void TechTreeModel::changeShipName(const std::string& shipName, Action<bool> onDone) {
    // True means that the server accepted the name. The callback may be left empty.
    _server->sendMessage(SMTechTreeChangeShipName(shipName),
                         [onDone](const ServerAnswer& answer) { onDone.callIfSet(!answer.error); });
}

// With nothing running the name is empty and the time is -1. When both an unlocking and an upgrade
// run, the unlocking is the one given.
std::string TechTreeModel::getUpgradingBuff(std::int64_t& time) {
    const List<Ptr<GOBuffInWork>> steps = runningSteps(playerShip());
    time = steps.empty() ? -1 : steps.front()->activate_time;
    return steps.empty() ? std::string() : steps.front()->name;
}

int TechTreeModel::getRefundPercent() {
    return BuffPercent::whole(settings()->refund_coef);
}

// A step still in progress counts as paid: a buff at level 2 that is being upgraded is counted up
// to level 3. The sum is rounded up, so 25 points at a coefficient of 0.5 give 13. Buffs without a
// template or a player's record are passed over.
int TechTreeModel::getRefundCount() {
    std::int64_t time = 0;
    const std::string upgrading = getUpgradingBuff(time);
    int spent = 0;
    for (const std::string& id : getCurrentBuffs()) {
        const Ptr<TechTreeBuffWrapper> buff = getBuff(id);
        if (buff->template_ && buff->playerBuffData) {
            spent += spentTechPoints(*buff->template_, buff->playerBuffData->current_lvl + (id == upgrading ? 1 : 0));
        }
    }
    return spent == 0 ? 0 : ceilToInt(static_cast<float>(spent) * settings()->refund_coef);
}

// Without a ship the old id stays as shipChanged last left it. The step names are copied out, so
// the comparison does not depend on the old records.
void TechTreeModel::beforeShipChanged() {
    if (playerShip()) {
        _oldTechTreeName = currentShip();
    }
    _oldLevelUpBuffCache = runningSteps(playerShip()).map([](const Ptr<GOBuffInWork>& step) { return step->name; });
}

void TechTreeModel::shipChanged() {
    const Ptr<GOTechTree> ship = playerShip();
    // Completion is told only when the new state holds no step at all, or no ship. The walk goes
    // over a snapshot, so a handler that sets off another change cannot alter the list under the
    // loop.
    if (!ship || (!ship->unlocking_buff && !ship->updating_buff)) {
        for (const std::string& id : _oldLevelUpBuffCache.snapshot()) {
            onBuffUpdatingComplete(id);
        }
    }
    for (const Ptr<GOBuffInWork>& step : runningSteps(ship)) {
        // A step that was already running before the change is not announced again: from none to
        // "a" raises the event, from "a" to "a" does not.
        if (!_oldLevelUpBuffCache.contains(step->name)) {
            onBuffUpdating(step->name);
        }
    }
    onShipUpdate();
    // onShipUpdate follows every change of the tech tree; this global event only one that brings
    // another ship id.
    if (std::exchange(_oldTechTreeName, currentShip()) != currentShip()) {
        _eventDispatcher->executeEvent(GlobalEventsName::TechTreeChanges);
    }
}

} // namespace tw
