#pragma once

#include "game/battle/engine/steps/Damage.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHeroAbility;

constexpr HeroSide getOppositeSide(HeroSide side) {
    return side == HeroSide::Player ? HeroSide::Enemy : HeroSide::Player;
}

/// One hero's part in a step.
struct BattleStepHero : Record {
    BattleStepHero() = default;
    BattleStepHero(int id, HeroRole role, HeroSide side) : Id(id), Role(role), Side(side) {}

    int Id = 0; // the index in the battle's hero list
    HeroRole Role = HeroRole::Attacker;
    HeroSide Side = HeroSide::Player;
    Ptr<tw::Damage> Damage = make<tw::Damage>(); // taken, not dealt
    float Heal = 0;
    bool IsDead = false;
    bool AddBuff = false;
    bool IsPositiveBuff = false;
};

/// One action of a battle, which one cutscene shows. An ordinary or free attack comes as two steps: one that says who
/// attacks whom, and one with the damage, once the quick-time result is known.
struct BattleStep : Record {
    static constexpr char AttackName[] = "attack";
    static constexpr char FreeAttackName[] = "free_attack";

    List<Ptr<BattleStepHero>> Heroes; // the one who acts comes first
    std::string SpecialName;
    Ptr<GOHeroAbility> PassiveAbility; // the one that caused the step, if any
    bool IsRageChange = false;
    std::optional<bool> isQTEWin;
    bool IsPossibleCrit = false;
    bool IsCrit = false;

    /// The first entry in that role, or for that hero, if there is one.
    Ptr<BattleStepHero> firstWithRole(HeroRole role) const;
    Ptr<BattleStepHero> entryOf(int heroId) const;

    /// Whose turn it is; the player's when nobody attacks, defends or dies.
    HeroSide turnSide() const;
    bool isDeathType() const;
    /// Anything but an ordinary or a free attack, the empty name included.
    bool isSpecial() const;
    bool isStepWithDamage() const;

    /// The default is fixed at the first read, unless a type was set.
    SequenceType ActionType() const;
    void setActionType(SequenceType type) { _actionType = type; }
    SequenceType getActionTypeByDefault() const;
    CutsceneObjectType getCutsceneType(std::optional<bool> qteOutcome) const;

private:
    mutable std::optional<HeroSide> _turnSide;
    mutable SequenceType _actionType = SequenceType::None;
};

} // namespace tw
