// What rage buys: strikes, buffs, heals and taunts. Their steps are complete at once.
// A debuff is a buff with a negative number in its record.

#include "game/battle/engine/abilities/HeroAbility.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"

namespace tw {
namespace {

// Serves both as a catalogue name and as the label of the hit. A stun strikes through the same
// method, so its damage carries this label while its step is named after the stun.
constexpr char kStrongAttack[] = "strong_attack";
// Every kind of taunt lays its buff on the enemies under this one name, whatever the ability
// itself is called.
constexpr char kTaunt[] = "taunt";

float healAmount(const GOHero& healer, const GOHeroAbility& record) {
    const float damage = healer.BaseDamageFloat();
    return (damage + damage * healer.HeroBuffs->DamageBonusAllFractions()) * record.heal_coef;
}

class StrongAttackAbility : public OnOneEnemy {
protected:
    void onTurn(const Ptr<GOHero>& enemy, BattleStepHero& defender) override { strike(kStrongAttack, enemy, defender); }
};

/// The stun lasts until the target's next turn, which ends it.
class StunAbility final : public StrongAttackAbility {
    void onTurn(const Ptr<GOHero>& enemy, BattleStepHero& defender) override {
        StrongAttackAbility::onTurn(enemy, defender);
        GOHeroBuff& buff = addBuff(*enemy, _name, BuffType::Negative, true, &defender);
        buff.Stun = true;
        // `addBuff` has set `Rounds` from the record; this flag marks the stun as not bound to
        // that count.
        buff.IsInfinite = true;
    }
};

class MultiAttackAbility final : public OnAllEnemies {
    void onTurn(const Ptr<GOHero>& enemy, BattleStepHero& defender) override { strike(_name, enemy, defender); }
};

/// Puts one number of the record into one effect of a buff on every ally, the owner included.
template <float GOHeroBuff::*kEffect, float GOHeroAbility::*kNumber>
class PartyBuffAbility final : public OnAllAllies {
    // The owner is left out of the targets, so its share is given here, on its own entry at the
    // front of the step.
    void onCastSelf(BattleStepHero& attacker) override { onTurn(_hero, attacker); }
    void onTurn(const Ptr<GOHero>& ally, BattleStepHero& entry) override {
        // The buff is already on the ally when its effect is written, through the reference that
        // `addBuff` returns. The two member pointers pick the fields, so a new kind of party buff
        // needs only another alias.
        addBuff(*ally, _name, BuffType::Positive, true, &entry).*kEffect = *_abilityData.*kNumber;
    }
};

using BuffArmorAbility = PartyBuffAbility<&GOHeroBuff::ArmorCoef, &GOHeroAbility::armor_coef>;
using BuffDamageAbility = PartyBuffAbility<&GOHeroBuff::DamageCoef, &GOHeroAbility::damage_coef>;
using BuffDodgeAbility = PartyBuffAbility<&GOHeroBuff::BlockChance, &GOHeroAbility::block_chance>;

/// The same on every enemy.
template <float GOHeroBuff::*kEffect, float GOHeroAbility::*kNumber>
class PartyDebuffAbility final : public OnAllEnemies {
    void onTurn(const Ptr<GOHero>& enemy, BattleStepHero& defender) override {
        // The number is copied with its sign, and `BuffType::Negative` only labels the buff: a
        // record with -0.3 lowers the effect, one with 0.3 would raise it.
        addBuff(*enemy, _name, BuffType::Negative, true, &defender).*kEffect = *_abilityData.*kNumber;
    }
};

using DebuffArmorAbility = PartyDebuffAbility<&GOHeroBuff::ArmorCoef, &GOHeroAbility::armor_coef>;
using DebuffDamageAbility = PartyDebuffAbility<&GOHeroBuff::DamageCoef, &GOHeroAbility::damage_coef>;

class HealAbility final : public OnAllAllies {
    void onCastSelf(BattleStepHero& attacker) override { onTurn(_hero, attacker); }
    // The amount comes from the owner's numbers, so everyone gets the same. It is added to the
    // entry, which keeps any healing already there.
    void onTurn(const Ptr<GOHero>&, BattleStepHero& entry) override { entry.Heal += healAmount(*_hero, *_abilityData); }
};

class TauntAbility : public OnAllEnemies {
    // Final, so that every taunt binds the enemies alike; the variants differ only in what they do
    // for the owner in `onCastSelf`.
    void onTurn(const Ptr<GOHero>& enemy, BattleStepHero& defender) final {
        GOHeroBuff& buff = addBuff(*enemy, kTaunt, BuffType::Negative, true, &defender);
        // `HeroAbility::chooseTargets` asks for this provoker and aims single-target abilities at
        // it, except for `Active` ones.
        buff.Provoker = _hero;
        buff.RemoveOnBufferDeath = true;
    }
};

/// A taunt whose owner braces for the blows, for the record's `buff_duration`.
template <float GOHeroBuff::*kEffect, float GOHeroAbility::*kNumber>
class GuardedTauntAbility final : public TauntAbility {
    void onCastSelf(BattleStepHero& attacker) override {
        GOHeroBuff& buff = addBuff(*_hero, _name, BuffType::Positive, true, &attacker);
        buff.*kEffect = *_abilityData.*kNumber;
        // Replaces the `duration` that `addBuff` has set, so the guard and the taunt can run for
        // different times: with `duration` 2 and `buff_duration` 3, the guard is given one round
        // more.
        buff.Rounds = _abilityData->buff_duration;
    }
};

using TauntArmorAbility = GuardedTauntAbility<&GOHeroBuff::ArmorCoef, &GOHeroAbility::armor_coef>;
using TauntBlockAbility = GuardedTauntAbility<&GOHeroBuff::BlockChance, &GOHeroAbility::block_chance>;

class TauntHealAbility final : public TauntAbility {
    void onCastSelf(BattleStepHero& attacker) override { attacker.Heal += healAmount(*_hero, *_abilityData); }
};

} // namespace

// Each name is the lookup key and also the `_name` that the classes above use for their labels and
// buffs, so changing one here changes those too.
void addSpecialAbilities(HeroAbilityFactory& factory) {
    factory.add<StrongAttackAbility>(kStrongAttack);
    factory.add<StunAbility>("stun");
    factory.add<MultiAttackAbility>("multi_attack");
    factory.add<BuffArmorAbility>("buff_armor");
    factory.add<BuffDamageAbility>("buff_damage");
    factory.add<BuffDodgeAbility>("buff_dodge");
    factory.add<DebuffArmorAbility>("debuff_armor");
    factory.add<DebuffDamageAbility>("debuff_damage");
    factory.add<HealAbility>("heal");
    factory.add<TauntAbility>(kTaunt);
    factory.add<TauntArmorAbility>("taunt_armor");
    factory.add<TauntBlockAbility>("taunt_block");
    factory.add<TauntHealAbility>("taunt_heal");
}

} // namespace tw
