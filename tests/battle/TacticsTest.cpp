/*
 * Calls the hooks of a tactic directly, without playing turns. The hooks before the action leave
 * buffs on the attacker, and the one after it writes healing or damage into the attacker's entry
 * of the step. The battle is started in SetUp only so that the model knows both heroes: the
 * attacker has id 0 and the enemy id 1.
 */
#include "RulesTest.h"

#include "game/battle/engine/tactics/Tactic.h"
#include "game/data/heroes/GOHeroBuff.h"
#include "game/data/heroes/HeroBuffs.h"

namespace tw::rig {

/// A tactic on the first hero's attack on the only enemy.
class Tactics : public Rules {
protected:
    void SetUp() override { battle.start({attacker}, {{hero("e", 100, 1, 0)}}); }

    Ptr<Tactic> tactic(const Ptr<BattleTactic>& table, int level = 1) {
        return make<Tactic>(battle.model, make<BattleTacticExtension>("iron_line", table, level));
    }

    Ptr<BattleStep> attack() const {
        const auto step = make<BattleStep>();
        // The attacker comes second on purpose, so a tactic has to find it by its role and not by
        // its place. The damage of 5 is on the attacker's own entry, where a change by the tactic
        // can be seen.
        step->Heroes = {make<BattleStepHero>(1, HeroRole::Defender, HeroSide::Enemy),
                        make<BattleStepHero>(0, HeroRole::Attacker, HeroSide::Player)};
        step->Heroes[1]->Damage = Damage::plain("Hit", 5);
        return step;
    }

    const Ptr<GOHeroBuff>& lastBuff() const { return attacker->HeroBuffs->buffs.back(); }

    Ptr<GOHero> attacker = hero("a", 1000, 40, 9);
};

TEST_F(Tactics, BuffTheAttackerForOneRoundWithTheEntryOfTheirLevel) {
    const auto table = make<BattleTactic>();
    table->CritDamageCoef = {0.1f, 0.2f};
    table->CritChanceMod = {0.3f, 0.4f};
    table->DamageCoef = {0.5f, 0.6f};
    table->AdditionalRageCoef = {0.7f, 0.8f};
    table->CritChanceCoef = {5, 6};
    // Level 2 reads the second entry of each list, hence 0.2 and not 0.1 below.
    const Ptr<Tactic> second = tactic(table, 2);

    second->preStartAction(*attack());
    // Refers to the buff itself, which the hero's list keeps alive, so it stays valid when the
    // next buff is added.
    const GOHeroBuff& early = *lastBuff();
    EXPECT_EQ(early.BuffName, "iron_line");
    EXPECT_EQ(early.BuffType, BuffType::Tactic);
    EXPECT_EQ(early.BuffAbilityType, AbilityType::Passive);
    EXPECT_TRUE(early.IsActive);
    EXPECT_EQ(early.Rounds, 1);
    EXPECT_EQ(early.CritDamageCoef, 0.2f);
    EXPECT_EQ(early.CritChanceMod, 0.4f);
    // The damage bonus is not in the early buff. It comes with preAction below, whose buff in turn
    // lacks the critical bonus.
    EXPECT_EQ(early.DamageCoef, 0);

    second->preAction(*attack());
    const GOHeroBuff& late = *lastBuff();
    EXPECT_NE(&late, &early);
    EXPECT_EQ(late.DamageCoef, 0.6f);
    EXPECT_EQ(late.AdditionalRageCoef, 0.8f);
    EXPECT_EQ(late.CritDamageCoef, 0);
    EXPECT_EQ(late.Rounds, 1);

    // A table without damage or rage still leaves its one-round mark.
    const int before = attacker->HeroBuffs->buffs.count();
    tactic(make<BattleTactic>())->preAction(*attack());
    EXPECT_EQ(attacker->HeroBuffs->buffs.count(), before + 1);
    EXPECT_EQ(lastBuff()->DamageCoef, 0);
    EXPECT_EQ(lastBuff()->Rounds, 1);
}

TEST_F(Tactics, HealByTheMaximumHealthAndHurtOnlyWhatLeavesMoreThanOne) {
    const auto vampire = make<BattleTactic>();
    vampire->VampireCoef = {0.1f};
    attacker->setCurrentHealth(20);
    const Ptr<BattleStep> drained = attack();
    tactic(vampire)->postAction(*drained);
    // A tenth of the maximum of 1000, not of the 20 health left, which would give 2.
    EXPECT_EQ(drained->Heroes[1]->Heal, 100);
    EXPECT_EQ(drained->Heroes[1]->Damage->fullDamage(), 5);

    struct Case {
        float health;
        float percent;
        float damage; // what the attacker takes in the step
    };
    // The loss is a share of the current health and replaces the 5 already in the step. Half of 3
    // is 1.5 and leaves 1.5, so it applies. Half of 2 leaves exactly 1, which is not more than 1,
    // so the 5 stays. A share of 0.0001 of 1000 is 0.1 and is raised to 1.
    for (const Case& test : {Case{3, 0.5f, 1.5f}, Case{2, 0.5f, 5}, Case{1000, 0.0001f, 1}}) {
        SCOPED_TRACE(test.health);
        const auto reckless = make<BattleTactic>();
        reckless->SelfDamagePercent = {test.percent};
        attacker->setCurrentHealth(test.health);
        const Ptr<BattleStep> step = attack();
        tactic(reckless)->postAction(*step);
        EXPECT_EQ(step->Heroes[1]->Damage->fullDamage(), test.damage);
        EXPECT_EQ(step->Heroes[1]->Heal, 0);
    }
}

} // namespace tw::rig
