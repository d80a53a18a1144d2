// Applying a step to the heroes, with the totals and the counters that follow from it.

#include "base/Numbers.h"
#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/data/store/BattlePass.h"

#include <cmath>

namespace tw {
namespace {

using Goals = GOFactionEventConstants;
using Tasks = GOBattlePassConstants;

bool hasCritBuffAgainst(const GOHero& attacker, GOHeroFaction faction) {
    return attacker.HeroBuffs->buffs.any(
        [faction](const auto& buff) { return buff->CritChanceStatic > 0 && buff->TargetFaction == faction; });
}

int hurtEnemies(const BattleStep& step) {
    return step.Heroes.countIf(
        [](const auto& entry) { return entry->Side == HeroSide::Enemy && entry->Damage->fullDamage() > 0; });
}

} // namespace

// An attack passes here twice, as its opening step from getNextStep and as its outcome from
// getStepResult, and whatever damage either carries is added to the totals.
void BattleGenerator::applyDamage(const BattleStep& step) {
    for (const Ptr<BattleStepHero>& entry : step.Heroes) {
        GOHero& hero = *_heroes[entry->Id];
        // Read before the health changes; afterwards a kill from full health would look like any
        // other.
        const bool wasUnhurt = hero.CurrentHealth() >= hero.BaseMaxHealthFloat();
        hero.setCurrentHealth(hero.CurrentHealth() - entry->Damage->fullDamage());
        hero.setCurrentHealth(hero.CurrentHealth() + entry->Heal);
        addToTotals(hero, *entry);
        // An entry that arrives marked dead, as a fatality's victim does after checkAttackPreview,
        // keeps its mark. It has entered the totals but skips countHit, so it raises no kill or
        // crit counter.
        if (entry->IsDead) {
            continue;
        }
        entry->IsDead = !hero.IsLive();
        // Damage may have no source hero, and countHit dereferences it. IsDead must be fresh by
        // then, since the kill counters depend on it.
        if (entry->Damage->hero && hero.Side == HeroSide::Enemy) {
            countHit(hero, *entry, wasUnhurt);
        }
    }
    countStep(step);
    logDamage(step);
}

// Totals are kept from the player's side: what enemies lose goes to _dmg, what the player's heroes
// lose and regain to _dmgTaken and _heal. Enemy healing is left out, and damage beyond the
// remaining health still counts in full.
void BattleGenerator::addToTotals(const GOHero& hero, const BattleStepHero& entry) {
    const Damage& damage = *entry.Damage;
    if (hero.Side == HeroSide::Enemy) {
        _dmg += damage.fullDamage();
        if (damage.hero && damage.hero->Side == HeroSide::Player && damage.fullDamage() > 0) {
            // Rounding up makes a hit of 12.3 count as 13 and lets the smallest one count as 1.
            countForBattlePass(Tasks::damage_deal, saturateToInt(std::ceil(damage.fullDamage())));
        }
        return;
    }
    _dmgTaken += damage.fullDamage();
    _heal += entry.Heal;
    if (entry.Heal > 0) {
        countForBattlePass(Tasks::heal_deal, saturateToInt(std::ceil(entry.Heal)));
    }
}

void BattleGenerator::countHit(const GOHero& enemy, const BattleStepHero& entry, bool wasUnhurt) {
    const GOHero& attacker = *entry.Damage->hero;
    if (entry.IsDead) {
        if (_currentStep->SpecialName == AbilityName::KamikazeAbility) {
            onExtraCounter(Goals::goal_hero_death_aoe_kills, attacker.HeroName);
        }
        if (wasUnhurt) {
            onExtraCounter(Goals::goal_hero_oneshot, attacker.HeroName);
        }
        // The type is still plain Poison here, because getNextStep switches to the death variant
        // only after the damage is applied.
        if (SequenceTypeExtention::isPoison(_currentStep->ActionType())) {
            onExtraCounter(Goals::goal_hero_poison_kills, attacker.HeroName);
        }
    }
    if (entry.Damage->isCrit) {
        if (hasCritBuffAgainst(attacker, enemy.Faction)) {
            onExtraCounter(Goals::goal_hero_faction_crit, attacker.HeroName);
        }
        countForBattlePass(Tasks::crit_deal, 1);
    }
}

// Relies on the order of entries: the acting hero first, the dodger second. The step must not be
// empty, or front() has nothing to return.
void BattleGenerator::countStep(const BattleStep& step) {
    const GOHero& attacker = *_heroes[step.Heroes.front()->Id];
    const SequenceType type = step.ActionType();
    if (type == SequenceType::FreeAttack && step.SpecialName == AbilityName::FreeAttackAOE && hurtEnemies(step) > 1) {
        onExtraCounter(Goals::goal_hero_free_attack_aoe_hit, attacker.HeroName);
    } else if (type == SequenceType::DodgeDefend && step.Heroes.count() > 1) {
        const GOHero& dodger = *_heroes[step.Heroes[1]->Id];
        // A male block replaces the dodge counter rather than adding to it.
        const bool isMaleBlock = attacker.IsMale && dodger.HeroBuffs->MaleBlockChance() > 0;
        onExtraCounter(isMaleBlock ? Goals::goal_faction_male_block : Goals::goal_hero_dodge, dodger.HeroName);
        if (step.turnSide() == HeroSide::Enemy) {
            countForBattlePass(Tasks::block_done, 1);
        }
    }
    if (step.turnSide() == HeroSide::Player && _currentTurnData->abilityType == AbilityType::Active) {
        countForBattlePass(Tasks::ability_activate, 1);
    }
}

// The battle pass rewards only what the player does by hand.
void BattleGenerator::countForBattlePass(const std::string& type, int count) {
    // Only this path is gated: the faction counters go straight to onExtraCounter, in battles
    // played out automatically too.
    if (isInteractive()) {
        fireOnBattlePassExtraCounter(type, count);
    }
}

void BattleGenerator::logDamage(const BattleStep& step) const {
    for (const Ptr<BattleStepHero>& entry : step.Heroes) {
        entry->Damage->log();
        if (entry->Heal > 0) {
            logBattle(*_log, LogTag, "Hero {0} heal: {1}", _heroes[entry->Id]->HeroName, entry->Heal);
        }
    }
}

} // namespace tw
