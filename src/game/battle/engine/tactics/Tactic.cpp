/*
 * Applies one tactic to the attacker of a step in three phases. The first two each give the
 * attacker a fresh one-round buff and fill in its coefficients; the last writes healing and
 * self-damage into the step's entry, not into the hero. The step must have an attacker entry,
 * since it is used without a null check.
 */
#include "game/battle/engine/tactics/Tactic.h"

#include "game/battle/engine/model/IBattleModel.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"

namespace tw {

Tactic::Tactic(Weak<IBattleModel> battleModel, Ptr<BattleTacticExtension> tacticData)
    : _battleModel(std::move(battleModel)), _data(std::move(tacticData)) {}

void Tactic::preStartAction(const BattleStep& step) {
    const Ptr<GOHeroBuff> buff = giveBuff(step);
    buff->CritDamageCoef = _data->valueOf(_data->Tactic->CritDamageCoef);
    buff->CritChanceMod = _data->valueOf(_data->Tactic->CritChanceMod);
}

void Tactic::preAction(const BattleStep& step) {
    const Ptr<GOHeroBuff> buff = giveBuff(step);
    buff->DamageCoef = _data->valueOf(_data->Tactic->DamageCoef);
    buff->AdditionalRageCoef = _data->valueOf(_data->Tactic->AdditionalRageCoef);
}

void Tactic::postAction(const BattleStep& step) {
    const BattleTactic& table = *_data->Tactic;
    const Ptr<BattleStepHero> entry = step.firstWithRole(HeroRole::Attacker);
    const Ptr<GOHero> hero = attackerOf(step);
    // Added, not assigned, so healing already in the entry is kept.
    entry->Heal += hero->BaseMaxHealthFloat() * _data->valueOf(table.VampireCoef);

    const float selfDamage = hero->CurrentHealth() * _data->valueOf(table.SelfDamagePercent);
    // The hero must keep more than 1 health: at 4 health a share of 0.75 would leave exactly 1 and
    // is skipped. The test for an empty list matters too, as a plain damage of 0 would be raised
    // to 1 and replace the entry's damage.
    if (!table.SelfDamagePercent.empty() && hero->CurrentHealth() - selfDamage > 1) {
        entry->Damage = Damage::plain("Self", selfDamage);
    }
}

Ptr<GOHero> Tactic::attackerOf(const BattleStep& step) const {
    return _battleModel->getHero(step.firstWithRole(HeroRole::Attacker)->Id);
}

Ptr<GOHeroBuff> Tactic::giveBuff(const BattleStep& step) const {
    const auto buff = make<GOHeroBuff>();
    buff->BuffName = _data->TacticName;
    buff->BuffAbilityType = AbilityType::Passive;
    buff->BuffType = BuffType::Tactic;
    buff->IsActive = true;
    buff->Rounds = 1;
    attackerOf(step)->HeroBuffs->addBuff(buff);
    return buff;
}

} // namespace tw
