/*
 * Checks two halves of the battle flow: which cutscene query a state builds for a step, and which
 * state follows from the condition of the model. For the first, the fixture makes a state from a
 * type, the shared battle and a stub controller, then flattens the query into one line of text
 * that a test can compare whole. The battle moves forward through its three waves within a single
 * test, so the order of the expectations there matters. For the second, a fresh battle is built
 * per case, altered after its start and then asked for its state.
 */
#include "RulesTest.h"

#include "base/Text.h"

#include "game/battle/engine/controller/BattleStates.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/sequences/SequenceManager.h"

namespace tw::rig {
namespace {

/// What the states ask of the controller: the arena, and no chosen target.
struct Stage final : IBattleController {
    void addOnBattleIsStarted(Action<BattleType>) override {}
    void removeOnBattleIsStarted(Action<BattleType>) override {}
    void init(const Ptr<BattleFlowParameters>&, const Ptr<IBattleModel>&, const Ref<IBattleScreen>&,
              const Ptr<BattleSettings>&, const BattleInfo&, const Ptr<BattleResult>&) override {}
    void startBattle() override {}
    void generateAutoBattle() override {}
    void cancelBattle() override {}
    void shutdown() override {}
    const std::string& currentArena() const override { return arena; }
    bool isAutoBattle() const override { return false; }
    bool isBattleReady() const override { return true; }
    bool isTreasureHuntStepIsOver() const override { return false; }
    // The empty answer stands for a player who has not picked an enemy.
    std::optional<int> getLastGestureData() const override { return {}; }
    void generateBattleStepWithResult(QTEResult) override {}
    void changeGestureEnabled(bool) override {}
    void showDamage() override {}
    void addRageToSide(HeroSide, float) override {}
    void setFatalityChance(float) override {}
    void changeSequenceSet(const std::string&) override {}
    std::string getMaterialSoundGroupName() const override { return {}; }
    void sendStat(const Ptr<BattleResult>&, bool) override {}

    // Shows up as the fourth field of a description when the state passes the arena on; Dodge and
    // Selector leave that field empty.
    std::string arena = "Fort";
};

// Keeps an absent list apart from an empty one: the first gives "-", the second an empty string.
template <class T>
std::string listed(const std::optional<List<T>>& values) {
    if (!values) {
        return "-";
    }
    return text::join(values->map([](const T& value) { return toString(value); }), ",");
}

/// "categories|special name|actions|arena|hero roles", with "-" for what the query leaves open.
std::string describe(const SequenceQuery& query) {
    // A hero query without a role prints as "?", so it still takes its place in the list and the
    // number of heroes stays visible.
    const auto roles = query.heroes ? std::optional(query.heroes->map([](const HeroQuery& hero) {
        return hero.heroRole ? toString(*hero.heroRole) : std::string("?");
    }))
                                    : std::nullopt;
    // The special name is quoted because an empty name and no name are different requests: the
    // first prints as '' and the second as "-".
    return format("{0}|{1}|{2}|{3}|{4}", listed(query.categories),
                  query.specialName ? "'" + *query.specialName + "'" : "-", listed(query.actions), query.arena,
                  roles ? text::join(*roles, ",") : "-");
}

// Builds a step by hand with the attacker on the given side and the target on the opposite one.
// The numbers are hero ids in the running battle, where 0 is the player's hero and the enemies
// follow from 1.
Ptr<BattleStep> attackBy(int attacker, int target, HeroSide side, std::string specialName) {
    const auto step = make<BattleStep>();
    step->SpecialName = std::move(specialName);
    step->Heroes = {make<BattleStepHero>(attacker, HeroRole::Attacker, side),
                    make<BattleStepHero>(target, HeroRole::Defender, getOppositeSide(side))};
    return step;
}

class FlowStates : public Rules {
protected:
    // Without a step the state supplies its own through getNextStep(), whose result is
    // dereferenced unchecked, so a type may be asked this way only at a point of the battle where
    // it has a step to give.
    std::string query(BattleStateType type, const Ptr<BattleStep>& step = nullptr) {
        const Ptr<IBattleState> state = BattleStateHelper::makeState(type, battle.model, stage, services.log);
        return describe(state->getSequenceQuery(step ? *step : *state->getNextStep()));
    }

    // Takes the health of the whole wave and then marks the fight as won by hand, since no steps
    // are played that would decide it.
    void defeat(const Heroes& wave) {
        for (const Ptr<GOHero>& enemy : wave) {
            enemy->setCurrentHealth(0);
        }
        battle.model->setIsWin(true);
    }

    Ptr<Stage> stage = make<Stage>();
};

TEST_F(FlowStates, DescribeTheirStepsForTheCutscenes) {
    const Heroes first{hero("e1", 100, 1, 0), hero("e2", 100, 1, 0)};
    const Heroes second{hero("e3", 100, 1, 0)};
    const Heroes third{hero("e4", 100, 1, 0), hero("e5", 100, 1, 0)};
    // Three waves of two, one and two enemies make the first two changes of wave differ: the
    // second wave is followed by another, the third is the last.
    battle.start({hero("p", 100, 1, 9)}, {first, second, third});

    EXPECT_EQ(query(BattleStateType::AlliesPresent), "Start|'general'|-|Fort|Attacker,Defender,Defender");
    // An ordinary attack asks for the unnamed sequences, a step without a name leaves the name open, others keep
    // theirs.
    const struct {
        const char* specialName;
        const char* expected;
    } actions[] = {
        {"attack", "-|''|Hit|Fort|Attacker,Defender"},
        {"", "-|-|Special|Fort|Attacker,Defender"},
        {"stun", "-|'stun'|Special|Fort|Attacker,Defender"},
    };
    for (const auto& [specialName, expected] : actions) {
        EXPECT_EQ(query(BattleStateType::Action, attackBy(0, 1, HeroSide::Player, specialName)), expected)
            << specialName;
    }
    // The enemy, id 1, strikes the player's hero, id 0. The step's name "free_attack" does not
    // reach the query, which asks for the unnamed sequences.
    EXPECT_EQ(query(BattleStateType::Dodge, attackBy(1, 0, HeroSide::Enemy, "free_attack")),
              "Consequence|''|DodgeDefend||Attacker,Defender");
    EXPECT_EQ(query(BattleStateType::Selector), "Selector|-|-||Attacker,Defender,Defender");

    defeat(first);
    // The wave must advance before the query, which shows the newcomers next to the fallen: one
    // player's hero, the single enemy of the second wave as Defender and the two dead of the
    // first.
    battle.nextWave();
    EXPECT_EQ(query(BattleStateType::PhaseEnd), "PhaseEnd|-|-|Fort|Attacker,Defender,Dead,Dead");
    defeat(second);
    battle.nextWave();
    // Ahead of the last wave the category changes to PhaseEndBoss, the dead are left out, and one
    // Defender stands for the two enemies who arrive.
    EXPECT_EQ(query(BattleStateType::PhaseEnd), "PhaseEndBoss|-|-|Fort|Attacker,Defender");

    defeat(third);
    // A set that is beaten before it is presented has no leader to show.
    EXPECT_EQ(query(BattleStateType::PhaseEnd), "PhaseEndBoss|-|-|Fort|Attacker");
    // The end states are asked for only once the model counts the battle as complete. They show
    // the two dead of the last wave, and EndLoop drops the attacker.
    ASSERT_TRUE(battle.model->isBattleComplete());
    EXPECT_EQ(query(BattleStateType::End), "EndWin|''|-|Fort|Attacker,Dead,Dead");
    EXPECT_EQ(query(BattleStateType::EndLoop), "EndWinLoop|''|-|Fort|Dead,Dead");
}

TEST_F(FlowStates, OnlyAFreePlayersAttackOnSeveralEnemiesOffersATarget) {
    using enum BattleStateType;
    // On the player's hero, who acts first unless the enemies are quicker.
    const auto withBuff = [](const char* fields, bool provoked = false) {
        // Captures by value because the returned function runs after withBuff has returned, when
        // the parameters no longer exist.
        return [=](Battle& fight) {
            const auto buff = MergeObjectUtility::asObject<GOHeroBuff>(Json::parse(fields));
            if (provoked) {
                buff->Provoker = fight.model->getHero(1);
            }
            fight.model->getHero(0)->HeroBuffs->addBuff(buff);
        };
    };
    const auto nothing = [](Battle&) {};
    // Selector is expected only where a choice is real: the player's hero is to act freely and at
    // least two enemies live. Any other case leads to Action, or to End once the battle is
    // complete.
    const struct {
        const char* what;
        int enemies;
        float playerInitiative;
        std::function<void(Battle&)> setUp;
        BattleStateType expected;
    } cases[] = {
        {"one enemy", 1, 9, nothing, Action},
        {"two enemies", 2, 9, nothing, Selector},
        {"two enemies, one dead", 2, 9, [](Battle& fight) { fight.model->getHero(2)->setCurrentHealth(0); }, Action},
        {"an enemy's turn", 2, 0, nothing, Action},
        {"provoked", 2, 9, withBuff("{'Rounds': 2}", true), Action},
        {"stunned", 2, 9, withBuff("{'Stun': true, 'Rounds': 2}"), Action},
        {"poison not yet shown", 2, 9, withBuff("{'Poisoned': true, 'PoisonDamage': 1, 'Rounds': 2}"), Action},
        {"poison shown", 2, 9,
         [&](Battle& fight) {
             withBuff("{'Poisoned': true, 'PoisonDamage': 1, 'Rounds': 2}")(fight);
             fight.generator->getNextStep(); // the poison's own step
             // A failed assertion leaves this lambda alone; the loop below still goes on to
             // compare the state.
             ASSERT_EQ(fight.model->prevPoisonedHeroId(), 0);
         },
         Selector},
        {"complete", 2, 9,
         [](Battle& fight) {
             for (const int id : {1, 2}) {
                 fight.model->getHero(id)->setCurrentHealth(0);
             }
             fight.model->setIsWin(true);
         },
         End},
    };
    for (const auto& [what, enemies, playerInitiative, setUp, expected] : cases) {
        SCOPED_TRACE(what);
        Battle fight(services);
        // The enemies' initiatives of 5 and 4 lie between the two values used for the player's
        // hero, so 9 puts the hero first and 0 puts the enemies first.
        Heroes wave{hero("e1", 100, 1, 5)};
        if (enemies > 1) {
            wave.push_back(hero("e2", 100, 1, 4));
        }
        fight.start({hero("p", 100, 1, playerInitiative)}, {wave});
        // Has to follow start(), because the set-ups look heroes up by id in the running model.
        setUp(fight);
        EXPECT_EQ(BattleStateHelper::getBattleState(*fight.model), expected);
    }
}

} // namespace
} // namespace tw::rig
