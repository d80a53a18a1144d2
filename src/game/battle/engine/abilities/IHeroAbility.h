#pragma once

#include "game/battle/engine/steps/BattleStep.h"

namespace tw {

class IBattleGenerator;
class IBattleGeneratorAI;

/// The rule behind an ability's name. One object serves every hero who has it, so `setUp` precedes every other call.
/// When it acts depends on the hero's record: `Attack`, `FreeAttack` and `Active` records take turns, `Passive` ones
/// correct the steps of others, and all get `beforeBattle`.
class IHeroAbility : public virtual Object {
public:
    /// The list and the two services are only borrowed, for the calls that follow at once.
    virtual void setUp(const Ptr<GOHero>& hero, const List<Ptr<GOHero>>& allHeroes,
                       const Ptr<GOHeroAbility>& abilityData, IBattleGeneratorAI& ai,
                       IBattleGenerator& battleGenerator) = 0;

    /// At the start of every segment.
    virtual void beforeBattle() = 0;

    /// A special's step is complete; an attack's has no damage until it is continued.
    virtual Ptr<BattleStep> turn() = 0;
    /// The one thing a continuation is ever told besides the gesture's grade is whether the hit may still turn
    /// critical (not when the fatality test looks ahead), so it is that flag and not a free-form value.
    virtual Ptr<BattleStep> turnContinued(QTEResult qteResult, bool allowCrit) = 0;
    /// Changes the last turn's step in place; the caller keeps that step, so nothing is handed back.
    virtual void correctTurnAfterChangeTactic() = 0;

    // A passive ability's four chances to change a step. The role is its owner's. Each hook edits the step it is
    // given, which the caller goes on with; no ability puts another step in its place, so they return nothing.
    virtual void turnCorrectBeforeDamage(BattleStep& step, HeroRole heroRole) = 0;
    virtual void turnCorrectAfterDamage(BattleStep& step, HeroRole heroRole) = 0;
    virtual void turnContinueCorrectBeforeDamage(BattleStep& step, HeroRole heroRole) = 0;
    virtual void turnContinueCorrectAfterDamage(BattleStep& step, HeroRole heroRole) = 0;

    virtual bool isEffectOnSingleTarget() const = 0;
    virtual bool isEffectOnEnemies() const = 0;
};

} // namespace tw
