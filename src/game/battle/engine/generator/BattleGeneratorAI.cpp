/*
 * Makes the weighted random choices of a battle: whether to use a tactic, whom to attack and whose
 * special to play. Targets are ranked by the danger they pose and drawn by their chances. Specials
 * are gathered from the heroes able to use them, narrowed by how many heroes stand on each side,
 * and finally compared with the one played before. init must come first, as it supplies the
 * parameters and the one generator behind all the draws; adding, dropping or moving a draw
 * therefore shifts the later choices for the same seed. A forced target and the last ability's
 * name are kept between calls.
 */
#include "game/battle/engine/generator/BattleGeneratorAI.h"

#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"
#include "game/battle/engine/abilities/IHeroAbility.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/core/log/StringBuilderMuted.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"

#include <cmath>

namespace tw {
namespace {

constexpr double kTacticChance = 0.75;

// Adds up the chances until the sum reaches the draw: with 0.5, 0.3 and 0.2, a draw of 0.7 passes
// the first and stops at the second, where the sum is 0.8. Rounding can leave the full sum a
// little below 1, and a draw above it finds nobody, so callers must expect null.
Ptr<GOHero> getHeroWithChance(const List<HeroDamageInfo>& ranking, double chance) {
    float sum = 0;
    for (const HeroDamageInfo& target : ranking) {
        sum += target.probability;
        if (sum >= chance) {
            return target.hero;
        }
    }
    return nullptr;
}

void noteChoice(const HeroAbilityInfo& chosen, StringBuilderMuted& reasons) {
    reasons.AppendFormat("Choose hero {0} whith ability {1}\n", chosen.hero->HeroName, chosen.heroAbility->AbilityName);
}

} // namespace

void BattleGeneratorAI::init(const Ptr<RandomWithChance>& random, const Ptr<IBattleParameters>& parameters,
                             const Ptr<HeroAbilityFactory>& abilityFactory) {
    _random = random;
    _parameters = parameters;
    _abilityFactory = abilityFactory;
    // One object serves every battle, and a target forced in a battle that ended before its turn is no hero here.
    _nextEnemy.reset();
    _prevAbilityName.clear();
    _attackProbability = parameters->parameters()->attackProbability / 100;
}

// Takes percent and keeps a fraction: 60 becomes 0.6, the chance of the most dangerous target.
// init overwrites it from the battle's parameters, so a call made before init has no effect.
void BattleGeneratorAI::setAttackProbability(float newValue) {
    _attackProbability = newValue / 100;
    logBattle(*_log, LogTag, "Attack probability: {0}", newValue);
}

// Returns -1 for an ordinary attack, otherwise the index of a tactic. A draw of exactly 0.75 still
// picks a tactic.
int BattleGeneratorAI::getTactic(int tacticsCount, bool) {
    const double draw = _random->nextDouble();
    if (draw > kTacticChance) {
        logBattle(*_log, LogTag, "Choose normal attack ({0} > {1})", draw, kTacticChance);
        return -1;
    }
    logBattle(*_log, LogTag, "Choose tactic ({0} <= {1})", draw, kTacticChance);
    return _random->next(tacticsCount);
}

// Targets

Ptr<GOHero> BattleGeneratorAI::getEnemy(const Ptr<GOHero>& attacker, const Heroes& enemies, bool isRandomChoise) {
    // A forced target comes before all else and is not looked up among the enemies given, so
    // whoever sets it must pick a valid one. The exchange empties the field, so it serves a single
    // choice.
    if (_nextEnemy) {
        return std::exchange(_nextEnemy, nullptr);
    }
    if (enemies.empty()) {
        _log->LogError(LogTag, "Cannot choose enemy from empty list");
        return nullptr;
    }
    StringBuilderMuted reasons(*_log);
    reasons.AppendFormat("Choose enemy for attack.\nEnemies count: {0}\n", enemies.count());
    Ptr<GOHero> target;
    // A lone enemy is taken without a draw. This also keeps the ranking below to lists of two or
    // more.
    if (enemies.count() == 1) {
        target = enemies.front();
        reasons.AppendFormat("Choose first hero: {0}", target->HeroName);
    } else if (isRandomChoise) {
        target = enemies[_random->next(enemies.count())];
        reasons.AppendFormat("Choose random hero: {0}", target->HeroName);
    } else {
        target = getRankedEnemy(attacker, enemies, reasons);
    }
    _log->Log(LogTag, reasons.ToString());
    return target;
}

Ptr<GOHero> BattleGeneratorAI::getRankedEnemy(const Ptr<GOHero>& attacker, const Heroes& enemies,
                                              StringBuilderMuted& reasons) {
    List<HeroDamageInfo> ranking = getSortedEnemies(attacker, enemies);
    setHeroesProbabilities(ranking);
    reasons.Append("Choose hero:\nSorted heroes with chance:\n");
    for (const HeroDamageInfo& info : ranking) {
        reasons.AppendFormat("    {0} (dmg_atk: {1}, dmg_def: {2}, st_HP: {3}, danger: {4} chance: {5})\n",
                             info.hero->HeroName, info.damage_attack, info.damage_defend, info.normalizeHP, info.danger,
                             info.probability);
    }

    const double chance = _random->nextDouble();
    Ptr<GOHero> target = getHeroWithChance(ranking, chance);
    // A draw that outruns the summed chances falls to the front of the ranking, the most dangerous
    // enemy.
    if (!target) {
        _log->LogErrorFormat(LogTag, "Cannot find hero for chance {0}. Return first hero", chance);
        target = ranking.front().hero;
    }
    reasons.AppendFormat("Chance is {0}. Result hero: {1}", chance, target->HeroName);
    return target;
}

List<HeroDamageInfo> BattleGeneratorAI::getSortedEnemies(const Ptr<GOHero>& attacker, const Heroes& enemies) {
    List<HeroDamageInfo> ranking = enemies.map([&](const Ptr<GOHero>& enemy) {
        HeroDamageInfo info{enemy};
        // A hit is never below 1, so neither division can be by zero for a living enemy.
        info.damage_attack = make<Damage>(nullptr, attacker, enemy)->fullDamage();
        info.damage_defend = make<Damage>(nullptr, enemy, attacker)->fullDamage();
        // Counts the hits the attacker needs to kill this enemy. With 300 health and hits of 100
        // that is 3, so an enemy who deals 60 has a danger of 20. One who deals 40 but falls in a
        // single hit has 40 and ranks higher: the quicker a threat can be removed, the more it is
        // worth attacking.
        info.normalizeHP = std::ceil(enemy->CurrentHealth() / info.damage_attack);
        info.danger = info.damage_defend / info.normalizeHP;
        return info;
    });
    ranking.sortBy([](const HeroDamageInfo& info) { return -info.danger; });
    return ranking;
}

// The chances stand as set here: no choice evens them out over targets that take equal damage.
void BattleGeneratorAI::setHeroesProbabilities(List<HeroDamageInfo>& ranking) const {
    // This is the share of the front of the ranking, so the list must be sorted and not empty.
    const float first = _attackProbability;
    ranking[0].probability = first;
    if (ranking.count() == 2) {
        ranking[1].probability = 1 - first;
    } else if (ranking.count() == 3) {
        const float most = _parameters->parameters()->maxProbability;
        // The second target's share peaks at maxProbability when the first has 0.5, and shrinks to
        // 0 as the first nears 0 or 1. With 0.6 for the first and a maximum of 0.3, the second
        // gets 0.3 - 0.3 * 0.2 = 0.24 and the third the remaining 0.16. The maximum is a fraction,
        // not percent, and must not exceed 0.5, or the third share can turn negative.
        ranking[1].probability = most - most * std::abs(2 * first - 1);
        ranking[2].probability = 1 - first - ranking[1].probability;
    }
}

// Special abilities

Ptr<GOHeroAbility> BattleGeneratorAI::getHeroAbility(const GOHero& hero, AbilityType abilityType) const {
    const auto firstOf = [&](AbilityType type) {
        return hero.HeroAbilities.find([type](const auto& ability) { return ability->AbilityType == type; });
    };
    // Without an ability of the wanted type the hero's attack record stands in, so null means that
    // the hero has neither.
    const Ptr<GOHeroAbility> ability = firstOf(abilityType);
    return ability ? ability : firstOf(AbilityType::Attack);
}

Ptr<GOHero> BattleGeneratorAI::getHeroWithSpecial(const Heroes& heroes, const Heroes& enemies) {
    const Specials specials = getHeroesAbilities(heroes);
    if (specials.empty()) {
        return nullptr;
    }
    StringBuilderMuted reasons(*_log);
    reasons.AppendFormat("Choose hero special ability.\n Heroes: {0}, enemies: {1}\n", heroes.count(), enemies.count());
    HeroAbilityInfo chosen = specials.front();
    // With a single candidate nothing is drawn, and the remembered ability name stays as it was.
    if (specials.count() == 1) {
        reasons.Append("There is only one hero. Choose his ability.");
    } else {
        chosen = chooseSpecial(specials, heroes.count(), enemies.count(), reasons);
        noteChoice(chosen, reasons);
        chosen = avoidRepeat(chosen, specials, reasons);
        // Stored after avoidRepeat, so what is remembered is the ability finally picked and not
        // the first choice.
        _prevAbilityName = chosen.heroAbility->AbilityName;
    }
    _log->Log(LogTag, reasons.ToString());
    return chosen.hero;
}

BattleGeneratorAI::Specials BattleGeneratorAI::getHeroesAbilities(const Heroes& heroes) const {
    Specials specials;
    for (const Ptr<GOHero>& hero : heroes) {
        const Ptr<GOHeroAbility> record = getHeroAbility(*hero, AbilityType::Active);
        // A hero whose special no ability object plays could not use the rage, so it is no candidate.
        const Ptr<IHeroAbility> ability = record ? _abilityFactory->getAbility(record->AbilityName) : nullptr;
        // A stunned hero is left out too; turnEnd of the generator would strike its special from
        // the order.
        if (ability && !hero->HeroBuffs->Stun()) {
            specials.push_back({hero, record, ability});
        }
    }
    // The rarest heroes come first. Since getAbility draws evenly, the order gives them no better
    // odds; it settles which hero a drawn index stands for.
    specials.sort([](const auto& one, const auto& other) { return one.hero->Rarity > other.hero->Rarity; });
    return specials;
}

// An even draw, or an empty choice for an empty list. A single entry is taken without spending a
// random number.
BattleGeneratorAI::Choice BattleGeneratorAI::getAbility(const Specials& specials) {
    if (specials.empty()) {
        return {};
    }
    return specials[specials.count() == 1 ? 0 : _random->next(specials.count())];
}

HeroAbilityInfo BattleGeneratorAI::chooseSpecial(const Specials& specials, int allies, int enemies,
                                                 StringBuilderMuted& reasons) {
    const BattleParametersData& tuning = *_parameters->parameters();
    const double draw = _random->nextDouble();
    if (draw <= tuning.randomAbilityChance) {
        // The value is present because getHeroWithSpecial has already returned when there were no
        // specials.
        const HeroAbilityInfo any = getAbility(specials).value();
        reasons.AppendFormat("{0} <= {1}. Choose random hero: {2} with ability {3}\n", draw, tuning.randomAbilityChance,
                             any.hero->HeroName, any.heroAbility->AbilityName);
        return any;
    }

    reasons.AppendFormat("{0} > {1}. Choose hero.\n", draw, tuning.randomAbilityChance);
    Choice chosen;
    // Both sides count together: with a threshold of 6, two allies against three enemies make 5
    // and call for a single-target ability.
    if (allies + enemies < tuning.heroesCountForAOEAbility) {
        reasons.AppendFormat("Heroes count: {0}. Choose single ability\n", allies + enemies);
        chosen =
            getAbility(specials.filter([](const auto& info) { return info.abilityObj->isEffectOnSingleTarget(); }));
    } else {
        reasons.AppendFormat("Heroes count: {0}. Choose AOE ability\n", allies + enemies);
        chosen = chooseAreaSpecial(specials, allies, enemies, reasons);
    }
    // Empty when no special was of the wanted kind or chooseAreaSpecial declined. The draw then
    // runs over the full list, which is not empty, so a hero is found in any case.
    if (!chosen) {
        reasons.AppendLine("Ability not found yet. Choose random ability");
        chosen = getAbility(specials);
    }
    return chosen.value();
}

// An area ability is worth most on the larger side.
BattleGeneratorAI::Choice BattleGeneratorAI::chooseAreaSpecial(const Specials& specials, int allies, int enemies,
                                                               StringBuilderMuted& reasons) {
    const BattleParametersData& tuning = *_parameters->parameters();
    const double draw = _random->nextDouble();
    // Declining is a normal result here: the caller then draws from all the specials.
    if (draw > tuning.probAoeSingle) {
        return {};
    }
    reasons.AppendFormat("{0} <= {1}. Choose concrete AOE ability.\n", draw, tuning.probAoeSingle);
    // With equal sides neither is the larger, so there is no preference to follow.
    if (allies == enemies) {
        return {};
    }

    // Two allies against three enemies look for an area ability that strikes enemies; three
    // against two look for one that works on allies.
    const bool onEnemies = allies < enemies;
    const Specials fitting = specials.filter([onEnemies](const HeroAbilityInfo& info) {
        return !info.abilityObj->isEffectOnSingleTarget() && info.abilityObj->isEffectOnEnemies() == onEnemies;
    });
    reasons.AppendLine(onEnemies ? "Enemies heroes is better then allies. Choose AOE ability on enemies."
                                 : "Allies heroes is better then enemies. Choose AOE ability on allies.");
    reasons.AppendFormat("Heroes with AOE ability on {0}: {1}\n", onEnemies ? "enemies" : "allies", fitting.count());
    // Drawn even when no ability fits, so the number of draws does not depend on the abilities at
    // hand.
    const double check = _random->nextDouble();
    reasons.AppendFormat("Check this: {0} (probability: {1})\n", check, tuning.probBuffAttack);
    return check <= tuning.probBuffAttack ? getAbility(fitting) : Choice();
}

HeroAbilityInfo BattleGeneratorAI::avoidRepeat(const HeroAbilityInfo& chosen, const Specials& specials,
                                               StringBuilderMuted& reasons) {
    // Names are compared, not heroes, so two heroes with the same ability in succession count as a
    // repeat.
    if (chosen.heroAbility->AbilityName != _prevAbilityName) {
        return chosen;
    }
    reasons.AppendLine("This is repeated ability.");
    const float chance = _parameters->parameters()->randomRepeatAbilityChance;
    const double draw = _random->nextDouble();
    if (draw > chance) {
        reasons.AppendFormat("{0} > {1}. Choose this ability\n", draw, chance);
        return chosen;
    }
    reasons.AppendFormat("{0} <= {1}. Choose another ability.\n", draw, chance);
    // The new draw covers all the specials, the repeated one included, so the same ability can
    // still come up again.
    const HeroAbilityInfo another = getAbility(specials).value();
    noteChoice(another, reasons);
    return another;
}

} // namespace tw
