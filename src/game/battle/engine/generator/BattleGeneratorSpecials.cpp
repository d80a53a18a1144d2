// Rage, the special abilities that it buys, and fatalities.

#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/abilities/IHeroAbility.h"
#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/battle/engine/generator/BattleGeneratorRage.h"
#include "game/battle/engine/generator/IBattleGeneratorAI.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"

namespace tw {
namespace {

/// Takes a full meter off its maximum, so that no special is offered during a fatality.
constexpr float kFatalityRage = -0.1f;

} // namespace

BattleGeneratorRage& BattleGenerator::rageOf(HeroSide side) const {
    return side == HeroSide::Player ? *_playerRage : *_enemyRage;
}

// An end window may still ask after the shutdown, which has dropped the meters.
float BattleGenerator::getPlayerRage() const {
    return _playerRage ? _playerRage->rageValue() : 0;
}

std::string BattleGenerator::getPlayerRageDescription() const {
    return _playerRage ? _playerRage->getRageDescription() : std::string();
}

void BattleGenerator::addRageToSide(HeroSide side, float rageValue) {
    if (_isUseRage) {
        rageOf(side).addRage(rageValue, 0, true);
    }
}

// concludeStep calls this after applyDamage. The attacker's side earns a fixed amount for a hit,
// the other heroes earn for their sides by the damage they took, and the victims of a special earn
// from a buff instead.
void BattleGenerator::calculateRage(const BattleStep& step) {
    if (!_isUseRage) {
        return;
    }
    const GOHero& attacker = *_heroes[step.firstWithRole(HeroRole::Attacker)->Id];
    const Ptr<BattleStepHero> defender = step.firstWithRole(HeroRole::Defender);
    const bool isSpecialAction = SequenceTypeExtention::isSpecial(step.ActionType());

    const bool hasHit = defender && defender->Damage->fullDamage() != 0;
    // One reward a step, however many defenders were hit, since only the first is looked at.
    if (hasHit && !step.isSpecial() && !SequenceTypeExtention::isFatality(step.ActionType())) {
        rageOf(attacker.Side)
            .addRage(_battleParams->parameters()->attackRage, attacker.HeroBuffs->AdditionalRageCoef(), false);
    }

    for (const Ptr<BattleStepHero>& entry : step.Heroes) {
        if (entry->Role == HeroRole::Attacker) {
            continue;
        }
        const GOHero& hero = *_heroes[entry->Id];
        BattleGeneratorRage& meter = rageOf(hero.Side);
        // The full damage only decides whether there is any rage; the base damage sets its size,
        // scaled by the attacker's level: 105.2267 from level 2 earns as much as 100 from level 1.
        const float rage = meter.calculateRage(isSpecialAction, entry->Damage->fullDamage(),
                                               entry->Damage->getDamageByTypes({DamageType::Base}), _turnId,
                                               attacker.Level, static_cast<int>(hero.Rarity));
        meter.addRage(rage, hero.HeroBuffs->AdditionalRageCoef(), false);
    }

    // The loop above gave these victims 0 because the action is a special, so what they get comes
    // from their own buffs. A special aimed at its own side earns nothing here.
    if (isSpecialAction && defender && defender->Side != attacker.Side) {
        for (const Ptr<BattleStepHero>& entry : step.Heroes) {
            if (entry->Role == HeroRole::Defender) {
                rageOf(entry->Side).addRage(_heroes[entry->Id]->HeroBuffs->SpecialRageValue(), 0, false);
            }
        }
    }
}

void BattleGenerator::playerRageChanged(float newValue, float change, const std::string& description,
                                        bool showImmediately) {
    if (change != 0) {
        logBattle(*_log, LogTag, "Player rage changed: {0} ({1})", change, newValue);
    }
    if (showImmediately) {
        onRageChanged(true, newValue, description);
    } else {
        _currentStep->IsRageChange = true;
    }
}

void BattleGenerator::enemyRageChanged(float newValue, float change, const std::string&, bool) {
    if (change != 0) {
        logBattle(*_log, LogTag, "Enemy rage changed: {0} ({1})", change, newValue);
    }
}

void BattleGenerator::useRage(int heroId, HeroSide side) {
    // A hero with a special still queued is refused, and the meter stays full rather than being
    // spent on a second one.
    if (!hasQueuedSpecial(heroId) && rageOf(side).isMaxRage()) {
        rageOf(side).useRage();
        activateHeroAbility(heroId, side);
    }
}

void BattleGenerator::autoUseRage(HeroSide attackerSide, HeroSide defenderSide) {
    List<Ptr<GOHero>> candidates;
    List<Ptr<GOHero>> enemies;
    for (int id = 0; id < _heroes.count(); ++id) {
        const Ptr<GOHero>& hero = _heroes[id];
        if (!hero->IsLive()) {
            continue;
        }
        if (hero->Side == defenderSide) {
            enemies.push_back(hero);
        } else if (!hasQueuedSpecial(id)) {
            candidates.push_back(hero);
        }
    }
    // The AI may choose nobody; then the meter stays full and getNextStep asks again on the next
    // step.
    if (const Ptr<GOHero> chosen = _ai->getHeroWithSpecial(candidates, enemies)) {
        useRage(_heroes.indexOf(chosen), attackerSide);
    }
}

// Only a step that waits for its outcome has an attack to turn into a fatality.
Ptr<BattleStep> BattleGenerator::tryFatality() {
    // getNextStep returns the stored step in place of a new turn. Each call overwrites it, so one
    // that finds no fatality clears it.
    _fatalityStep = _turnState == TurnState::AwaitsResult ? tryFatalityInner(*_currentStep) : nullptr;
    return _fatalityStep;
}

// A fatality is an attack that kills a side's last, already wounded hero even without a good gesture.
Ptr<BattleStep> BattleGenerator::tryFatalityInner(const BattleStep& attack) {
    // Only a trial: it takes the outcome of a Normal gesture and marks the deaths without touching
    // any health.
    const Ptr<BattleStep> outcome = actingAbility().turnContinued(QTEResult::Normal, false);
    checkAttackPreview(*outcome);
    const GOHero& attacker = *_heroes[attack.Heroes.front()->Id];
    if (!_isUseFatality || !attacker.FatalityEnabled || !outcome->isDeathType()) {
        return nullptr;
    }
    const GOHero& defender = *_heroes[attack.firstWithRole(HeroRole::Defender)->Id];
    // The trial blow has not landed, so the defender still counts as living, and a count of 1
    // means that it is the last of its side.
    const int standing =
        _heroes.countIf([&](const auto& hero) { return hero->Side == defender.Side && hero->IsLive(); });
    // An eternal hero is never finished off, whatever its wounds.
    if (defender.IsEternal || defender.CurrentHealth() >= defender.BaseMaxHealthFloat() || standing != 1) {
        return nullptr;
    }

    outcome->setActionType(attacker.Side == HeroSide::Player ? SequenceType::Fatality : SequenceType::FatalityDefend);
    // The player's meter is used whichever side attacks: 100 becomes 99.9 and isMaxRage turns
    // false. The change is shown at once; within generalTurn _currentStep is still the previous
    // step, so a deferred change would flag the wrong one.
    _playerRage->addRage(kFatalityRage, 0, true);
    _log->Log(LogTag, "Fatality!");
    return outcome;
}

void BattleGenerator::checkAttackPreview(const BattleStep& step) const {
    for (const Ptr<BattleStepHero>& entry : step.Heroes) {
        // Foretells what applyDamage will find. Reaching exactly 0 is a death, as with 30 health,
        // 42 damage and 12 heal, and a mark set earlier survives the |=.
        entry->IsDead |= _heroes[entry->Id]->CurrentHealth() - entry->Damage->fullDamage() + entry->Heal <= 0;
    }
}

} // namespace tw
