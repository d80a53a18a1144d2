// Ordinary and free attacks: the abilities whose damage waits for a quick-time result.

#include "base/Text.h"
#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/abilities/HeroAbility.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/generator/IBattleGeneratorAI.h"
#include "game/data/random/IPseudorandomTable.h"

namespace tw {
namespace {

constexpr float kMostDodgeChance = 0.9f;
constexpr float kMostCritChance = 0.9f;

bool dodges(const GOHero& target, const GOHero& attacker, ILog& log) {
    const float chance = std::min(kMostDodgeChance, target.HeroBuffs->getSumBlockChance(attacker.IsMale));
    logBattle(log, HeroAbility::LogTag, "Current dodge chance: {0}", chance);
    if (chance <= 0) {
        return false;
    }
    const double draw = target.dodgeRandom->next();
    logBattle(log, HeroAbility::LogTag, "Random dodge value: {0}", draw);
    return draw < chance;
}

SequenceType dodgeBy(const GOHero& target) {
    return target.Side == HeroSide::Enemy ? SequenceType::Dodge : SequenceType::DodgeDefend;
}

class AttackAbility : public OnOneEnemy {
public:
    void correctTurnAfterChangeTactic() override { calculatePossibleCrit(); }

protected:
    const char* getSpecialName() const override { return BattleStep::AttackName; }

    Ptr<GOHero> getEnemy(HeroSide side) override {
        if (const Ptr<GOHero> scripted = scriptedTarget()) {
            return scripted;
        }
        return _ai->getEnemy(_hero, liveHeroesOf(side), _hero->Side == HeroSide::Player);
    }

    void correctTurnStep() override {
        if (!_enemies.empty() && dodges(*_enemies.front(), *_hero, *_log)) {
            _step->setActionType(dodgeBy(*_enemies.front()));
        }
        calculatePossibleCrit();
    }

    void onContinueTurn(QTEResult qteResult, const Ptr<GOHero>& enemy, BattleStepHero& defender) override {
        defender.Damage = hit(enemy);
        if (qteResult == QTEResult::Great && _allowCrit) {
            makeCritical(*defender.Damage);
        }
        const bool isGood = qteResult == QTEResult::Good && _hero->DamageDispersionEnabled;
        defender.Damage->applyMod("QTE", isGood ? 1 + _abilityData->normal_coef_low : 1, DamageType::QTE);
        defender.Damage->applyScatter(_rand->nextDouble());
    }

private:
    /// A quest can name the target of each turn. An entry that names no hero leaves the choice free.
    Ptr<GOHero> scriptedTarget() const {
        const int turn = _battleGenerator->getTurnId() - 1;
        if (!_hero->EnemiesOrder.hasIndex(turn)) {
            return nullptr;
        }
        const int id = text::tryParseInt(_hero->EnemiesOrder[turn]).value_or(-1);
        return heroes().hasIndex(id) ? heroes()[id] : nullptr;
    }

    void calculatePossibleCrit() {
        if (!_step || _enemies.empty() || SequenceTypeExtention::isDodge(_step->ActionType())) {
            return;
        }
        const float chance = getCritChance(*_enemies.front());
        logBattle(*_log, LogTag, "Current crit chance: {0}", chance);
        _step->IsPossibleCrit = _rand->isChanceSuccess(chance);
    }

    float getCritChance(const GOHero& enemy) const {
        const HeroBuffs& buffs = *_hero->HeroBuffs;
        float chance = _hero->BaseCritChanceFloat();
        for (const Ptr<GOHeroBuff>& buff : buffs.buffs) {
            if (buff->TargetFaction == GOHeroFaction::undefined || buff->TargetFaction == enemy.Faction) {
                chance = std::max(chance, buff->CritChanceStatic);
            }
        }
        return std::min(kMostCritChance, (chance + buffs.CritChanceMod()) * buffs.CritChanceCoef());
    }

    void makeCritical(Damage& damage) {
        const HeroBuffs& buffs = *_hero->HeroBuffs;
        damage.critMod = buffs.CritDamage().value_or(_hero->BaseCritDamageFloat());
        damage.applyMod("Crit", damage.critMod + (buffs.CritDamageCoef() - 1), DamageType::Crit);
        damage.isCrit = true;
        _step->IsCrit = true;
    }
};

/// An attack that is never dodged and may always turn critical, whatever tactic is chosen for it. A new roll after the
/// tactic could withdraw the critical chance, but the first lesson swaps the ordinary attack for this one, has the
/// player choose a tactic and then waits for an attack that may turn critical: a failed roll would leave it stuck.
class AttackCritAbility final : public AttackAbility {
    void correctTurnStep() override { _step->IsPossibleCrit = true; }
    void correctTurnAfterChangeTactic() override {
        if (_step) {
            _step->IsPossibleCrit = true;
        }
    }
};

/// It misses without a good gesture, and is dodged only after the gesture.
template <class Reach>
class FreeAttack : public Reach {
protected:
    using Reach::_enemies, Reach::_hero, Reach::_step;

    virtual double scatter() = 0;

    void correctTurnStep() final {
        _step->setActionType(_hero->Side == HeroSide::Enemy ? SequenceType::FreeDefend : SequenceType::FreeAttack);
        // An area attack on a lone enemy looks like any other.
        if (_enemies.count() == 1) {
            _step->SpecialName = BattleStep::FreeAttackName;
        }
    }

    void onContinueTurn(QTEResult qteResult, const Ptr<GOHero>& enemy, BattleStepHero& defender) final {
        defender.Damage = this->hit(enemy);
        if (qteResult == QTEResult::Normal) {
            defender.Damage->clear("QTE", DamageType::QTE);
        } else {
            defender.Damage->applyMod("QTE", this->_abilityData->attack_success, DamageType::QTE);
            defender.Damage->applyScatter(scatter());
        }
    }

    void correctTurnContinueStep() final {
        correctTurnStep();
        for (int i = 0; i < _enemies.count(); ++i) {
            if (!dodges(*_enemies[i], *_hero, *this->_log)) {
                continue;
            }
            if (Damage& damage = *_step->Heroes[i + 1]->Damage; damage.fullDamage() != 0) {
                damage.clear("Dodge", DamageType::Base);
            }
            if (_enemies.count() == 1) {
                _step->setActionType(dodgeBy(*_enemies[i]));
                _step->SpecialName.clear();
            }
        }
    }
};

class FreeAttackAbility final : public FreeAttack<OnOneEnemy> {
    double scatter() override { return _rand->nextDouble(); }
};

/// All the area attacks of a battle scatter alike. The number is drawn while the factory builds the catalogue, so
/// that every later draw of the battle's source is the same whether or not such an attack ever comes.
class FreeAttackAOEAbility final : public FreeAttack<OnAllEnemies> {
    void whenEnrolled() override { _dmgRand = _rand->nextDouble(); }
    double scatter() override { return _dmgRand; }

    double _dmgRand = 0;
};

/// Turns the owner's free attack into one on all enemies.
class FreeAttackAOEPassiveAbility final : public OnOneAlly {
    void beforeBattle() override {
        const Ptr<GOHeroAbility> freeAttack = _hero->HeroAbilities.find(
            [](const auto& record) { return record->AbilityType == AbilityType::FreeAttack; });
        if (freeAttack) {
            freeAttack->AbilityName = AbilityName::FreeAttackAOE;
        }
    }
};

/// Only a name: the generator reads the record's `additional_freeattack_chance` at the end of a turn.
class AdditionalFreeattackAbility final : public OnOneAlly {};

} // namespace

void addAttackAbilities(HeroAbilityFactory& factory) {
    factory.add<AttackAbility>(BattleStep::AttackName);
    factory.add<AttackCritAbility>("attack_crit");
    factory.add<FreeAttackAbility>(BattleStep::FreeAttackName);
    factory.add<FreeAttackAOEAbility>(AbilityName::FreeAttackAOE);
    factory.add<FreeAttackAOEPassiveAbility>("free_attack_aoe");
    factory.add<AdditionalFreeattackAbility>("additional_freeattack");
}

} // namespace tw
