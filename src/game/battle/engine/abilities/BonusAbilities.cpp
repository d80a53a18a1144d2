// Bonuses and auras, which are given at the start of every segment. A buff replaces its owner's earlier one of the
// same name, so they never pile up.

#include "game/battle/engine/abilities/HeroAbility.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"
#include "game/battle/engine/generator/IBattleGenerator.h"

namespace tw {
namespace {

constexpr char kBlock[] = "block";

bool hasFaction(const List<Ptr<GOHero>>& heroes, GOHeroFaction faction) {
    return faction == GOHeroFaction::undefined ||
           heroes.any([faction](const auto& hero) { return hero->Faction == faction; });
}

/// A bonus on the owner.
class BonusAbility : public OnOneAlly {
protected:
    GOHeroBuff& addEndless(const char* buffName, BuffType type, bool showInInterface) const {
        GOHeroBuff& buff = addBuff(*_hero, buffName, type, showInInterface);
        buff.IsInfinite = true;
        return buff;
    }

    /// Only when the record's faction, if it names one, is among the enemies.
    void addAgainstFaction(float GOHeroBuff::*effect, float value) const {
        if (hasFaction(heroesOf(enemySide()), _abilityData->target_faction)) {
            GOHeroBuff& buff = addEndless(_name, BuffType::Positive, true);
            buff.*effect = value;
            buff.TargetFaction = _abilityData->target_faction;
        }
    }
};

/// Puts one number of the record into one effect of an endless buff.
template <float GOHeroBuff::*kEffect, float GOHeroAbility::*kNumber, bool kShown = false>
class PlainBonusAbility final : public BonusAbility {
    void beforeBattle() override { addEndless(_name, BuffType::Passive, kShown).*kEffect = *_abilityData.*kNumber; }
};

using AdditionalDamageAbility = PlainBonusAbility<&GOHeroBuff::AdditionalDamage, &GOHeroAbility::damage_add, true>;
using BlockAbility = PlainBonusAbility<&GOHeroBuff::BlockChance, &GOHeroAbility::block_chance>;
using RageBonusAbility = PlainBonusAbility<&GOHeroBuff::AdditionalRageCoef, &GOHeroAbility::add_rage_coef>;
using StaminaUpAbility = PlainBonusAbility<&GOHeroBuff::StaminaReductionCoef, &GOHeroAbility::stamina_reduction_coef>;

class MaleBlockAbility final : public BonusAbility {
    void beforeBattle() override {
        if (heroesOf(enemySide()).any([](const auto& enemy) { return enemy->IsMale; })) {
            addEndless(kBlock, BuffType::Passive, false).MaleBlockChance = _abilityData->block_chance;
        }
    }
};

class BonusArmorAbility final : public BonusAbility {
    void beforeBattle() override { addAgainstFaction(&GOHeroBuff::ArmorCoef, _abilityData->armor_coef); }
};

/// A fixed critical chance against a faction, which goes with the last enemy of that faction. Each holder's own buff
/// is looked up rather than remembered: one object serves every holder, so it could remember only the last one made,
/// and the other holders would keep the chance after the faction is gone.
class CritConstAbility final : public BonusAbility {
    void beforeBattle() override { addAgainstFaction(&GOHeroBuff::CritChanceStatic, _abilityData->crit_chance_static); }

    void turnCorrectAfterDamage(BattleStep&, HeroRole) override {
        const Ptr<GOHeroBuff> buff = findOwnBuff(_name);
        if (buff && !hasFaction(liveHeroesOf(enemySide()), buff->TargetFaction)) {
            _hero->HeroBuffs->removeBuff(buff);
        }
    }
};

class BonusCritDamageAbility final : public BonusAbility {
    void beforeBattle() override {
        addBuff(*_hero, _name, BuffType::Passive, false).CritDamage = _abilityData->crit_damage;
    }
};

class BonusDamageAbility final : public BonusAbility {
    void beforeBattle() override {
        GOHeroBuff& buff = addBuff(*_hero, _name, BuffType::Passive, true);
        buff.DamageCoef = _abilityData->damage_coef;
        buff.TargetFaction = _abilityData->target_faction;
    }
};

class FirstAttackArmorAbility final : public BonusAbility {
    void beforeBattle() override {
        GOHeroBuff& buff = addBuff(*_hero, _name, BuffType::Positive, true);
        buff.ArmorCoef = _abilityData->armor_coef;
        buff.Rounds = 1;
        buff.IsActive = true;
    }
};

class InitialRageAbility final : public OnSelf {
    void beforeBattle() override { _battleGenerator->addRageToSide(_hero->Side, _abilityData->add_rage); }
};

/// An endless buff on a whole side: a positive one on the owner's, a negative one on the other.
template <class Reach>
class AuraAbility : public Reach {
protected:
    template <class T>
    void spread(const char* buffName, BuffType type, T GOHeroBuff::*effect, T value, bool diesWithOwner) const {
        const HeroSide side = type == BuffType::Positive ? this->_hero->Side : this->enemySide();
        for (const Ptr<GOHero>& hero : this->heroesOf(side)) {
            GOHeroBuff& buff = this->addBuff(*hero, buffName, type, true);
            buff.*effect = value;
            buff.IsInfinite = true;
            buff.RemoveOnBufferDeath = diesWithOwner;
        }
    }
};

class CritAuraAbility final : public AuraAbility<OnAllAllies> {
    void beforeBattle() override {
        spread(_name, BuffType::Positive, &GOHeroBuff::CritChanceMod, _abilityData->crit_chance_mod, true);
    }
};

class DodgeAuraAbility final : public AuraAbility<OnAllAllies> {
    void beforeBattle() override {
        spread(_name, BuffType::Positive, &GOHeroBuff::BlockChance, _abilityData->block_chance, true);
    }
};

class AntiDodgeAuraAbility final : public AuraAbility<OnAllEnemies> {
    void beforeBattle() override {
        spread("anti_block", BuffType::Negative, &GOHeroBuff::BlockChance, _abilityData->block_chance, true);
    }
};

template <BuffType kType>
class InitiativeAbility final : public AuraAbility<OnAllAllies> {
    void beforeBattle() override {
        spread(_name, kType, &GOHeroBuff::InitiativeMod, _abilityData->initiative_mod, false);
    }
};

using InitiativeBuffAbility = InitiativeAbility<BuffType::Positive>;
using InitiativeDebuffAbility = InitiativeAbility<BuffType::Negative>;

} // namespace

void addBonusAbilities(HeroAbilityFactory& factory) {
    factory.add<AdditionalDamageAbility>("additional_damage");
    factory.add<BlockAbility>(kBlock);
    factory.add<MaleBlockAbility>("male_block");
    factory.add<RageBonusAbility>("rage_bonus");
    factory.add<StaminaUpAbility>("stamina_reduction");
    factory.add<BonusArmorAbility>("bonus_armor");
    factory.add<CritConstAbility>(AbilityName::CritConstant);
    factory.add<BonusCritDamageAbility>(AbilityName::BonusCritDamage);
    factory.add<BonusDamageAbility>("bonus_damage");
    // The faction bonus is the same bonus under a name of its own, which is also the name of its buff.
    factory.add<BonusDamageAbility>(AbilityName::FactionDamageBonus);
    factory.add<FirstAttackArmorAbility>("first_attack_armor");
    factory.add<InitialRageAbility>(AbilityName::InitialRage);
    factory.add<CritAuraAbility>(AbilityName::CritAura);
    factory.add<DodgeAuraAbility>(AbilityName::DodgeAura);
    factory.add<AntiDodgeAuraAbility>(AbilityName::AntiDodgeAura);
    factory.add<InitiativeBuffAbility>(AbilityName::InitiativeBuff);
    factory.add<InitiativeDebuffAbility>(AbilityName::InitiativeDebuff);
}

} // namespace tw
