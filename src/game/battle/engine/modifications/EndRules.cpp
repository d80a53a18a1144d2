/*
 * Decides whether the losses of one side end a battle segment, and with which result. Each rule
 * answers in two ways: from the model, by the heroes as they stand, and from a step not yet
 * applied, by setting its entries against the heroes' current health. The forecast takes a hero's
 * position in the list for its id, so it needs the full list in id order.
 */
#include "game/battle/engine/modifications/EndRules.h"

#include "game/battle/engine/model/IBattleModel.h"
#include "game/data/heroes/GOHero.h"

namespace tw {
namespace {

bool isLive(const Ptr<GOHero>& hero) {
    return hero->IsLive();
}

Ptr<BattleStepHero> findEntry(const List<Ptr<BattleStepHero>>& stepHeroes, int heroId) {
    return stepHeroes.find([heroId](const auto& entry) { return entry->Id == heroId; });
}

// Zero health is death: 30 health against 30 damage is lethal, against 29 it is not.
bool isLethal(const BattleStepHero& entry, const GOHero& hero) {
    return hero.CurrentHealth() - entry.Damage->fullDamage() <= 0;
}

} // namespace

// A side without heroes also ends the segment, as any() finds nobody alive.
std::optional<bool> NoLiveEnd::isBattleEndAndWinResult(const IBattleModel& battleModel) const {
    return battleModel.getHeroes(_side).any(isLive) ? std::nullopt : std::optional(_isWin);
}

bool NoLiveEnd::isBattleWillEnd(const List<Ptr<GOHero>>& allHeroes, const List<Ptr<BattleStepHero>>& stepHeroes) const {
    for (int id = 0; id < allHeroes.count(); ++id) {
        const GOHero& hero = *allHeroes[id];
        if (hero.Side != _side || !hero.IsLive()) {
            continue;
        }
        // A live hero that the step does not touch keeps the side in the battle.
        const Ptr<BattleStepHero> entry = findEntry(stepHeroes, id);
        // The step's death mark and the numbers must agree; either one alone leaves the hero
        // standing.
        if (!entry || !entry->IsDead || !isLethal(*entry, hero)) {
            return false;
        }
    }
    // Also reached when the side had no live hero to begin with.
    return true;
}

// An empty side passes all(), so here it ends nothing.
std::optional<bool> OneDeadEnd::isBattleEndAndWinResult(const IBattleModel& battleModel) const {
    return battleModel.getHeroes(_side).all(isLive) ? std::nullopt : std::optional(_isWin);
}

bool OneDeadEnd::isBattleWillEnd(const List<Ptr<GOHero>>& allHeroes,
                                 const List<Ptr<BattleStepHero>>& stepHeroes) const {
    for (int id = 0; id < allHeroes.count(); ++id) {
        const GOHero& hero = *allHeroes[id];
        if (hero.Side != _side) {
            continue;
        }
        const Ptr<BattleStepHero> entry = findEntry(stepHeroes, id);
        // One sign is enough here: an earlier death, the step's mark or lethal damage.
        if (!hero.IsLive() || (entry && (entry->IsDead || isLethal(*entry, hero)))) {
            return true;
        }
    }
    return false;
}

} // namespace tw
