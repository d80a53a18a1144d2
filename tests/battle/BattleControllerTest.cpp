#include "ControllerTest.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/gui/controls/timers/TimerHint.h"

#include <cmath>
#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

// The totals the server is sent: a hero that lost at most one health point still counts as unhurt.
TEST_F(ControllerTest, TheTotalsOfAFinishedBattleCountTheFallenAndAFlawlessVictory) {
    for (const auto& [mateHealth, flawless] : {std::pair(98.5f, 0), {99.0f, 1}}) {
        SCOPED_TRACE(mateHealth);
        const List<Ptr<GOHero>> team{rig::hero("keel", 100, 7.6f, 9), rig::hero("mate", 100, 1, 8)};
        const List<Ptr<GOHero>> enemies{rig::hero("gull", 40, 1, 0), rig::hero("ghost", 40, 1, 0)};
        setUp(team, enemies);
        model->startNextBattleSegment();
        generator->initialSortHeroes();
        team[0]->setCurrentHealth(99);
        team[1]->setCurrentHealth(mateHealth);
        enemies[1]->setCurrentHealth(0);
        // Keel's blow, and a victory decided by hand.
        generator->getNextStep();
        generator->getStepResult(QTEResult::Normal);
        generator->turnEnd();
        model->setIsWin(true);
        controller->generateAutoBattle();

        ASSERT_EQ(ends, 1);
        EXPECT_EQ(result->flawless_victory, flawless);
        EXPECT_THAT(result->team_killed, ElementsAre(0, 0));
        EXPECT_THAT(result->enemy_killed, ElementsAre(0, 1));
        // A fraction of a point of damage is dropped, not rounded.
        ASSERT_GE(generator->dmg() - std::floor(generator->dmg()), 0.5f);
        EXPECT_EQ(result->dmg, static_cast<int>(std::floor(generator->dmg())));
        controller->shutdown();
        controller = nullptr;
        ends = 0;
    }
}

// Rage spent on a special that the wave's end cut off is not lost: the special comes again in the next wave.
TEST_F(ControllerTest, ASpecialQueuedWhenItsWaveEndsIsTakenIntoTheNextButNotTheOneThatEndedIt) {
    healthFactor = 1000;
    show({"bram", "grimkeel"}, {"smuggler"}, BattleType::Weekly, {"marine"});
    const Ptr<GOHero> lastOfTheWave = model->getHero(2);
    const auto specials = [this] {
        return generator->getTurnOrder()
            .filter([](const Ptr<HeroTurnMeta>& turn) { return turn->abilityType == AbilityType::Active; })
            .map([](const Ptr<HeroTurnMeta>& turn) { return turn->heroId; });
    };
    for (const int heroId : {0, 1}) {
        controller->addRageToSide(HeroSide::Player, 100);
        model->useAbility(heroId);
    }
    ASSERT_THAT(specials(), ElementsAre(0, 1));
    // The first special falls on a foe who is down to its last point of health.
    generator->onHeroesOrderChange += bindWeak(generator, [this, lastOfTheWave] {
        const Ptr<HeroTurnMeta> next = generator->getTurnOrder().front();
        if (next->heroId == 0 && next->abilityType == AbilityType::Active) {
            lastOfTheWave->setCurrentHealth(1);
        }
    });
    ASSERT_TRUE(runUntil([&] { return model->getCurrentSet() == 2; }, 120));
    EXPECT_FALSE(lastOfTheWave->IsLive());
    EXPECT_EQ(model->currentStep()->SpecialName, "strong_attack");
    EXPECT_THAT(specials(), ElementsAre(1));
}

// A treasure hunt's step is lost when its turns run out, unless the game plays the battle for the player.
TEST_F(ControllerTest, TheTurnAfterTheLimitLosesAShownBattleButNotAnAutoBattle) {
    turnsLimit = 10;
    healthFactor = 1000;
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "auto-battle" : "shown");
        isAutoBattle = automatic;
        show({"bram", "nalu"}, {"smuggler", "marine"}, BattleType::TreasureHunt);
        // The counter is hidden once the battle ends, and keeps its last figures.
        const Ref<Text> counter = objectAt("_turnCounterText")->getComponent<Text>();
        const std::string shownAtStart = counter->text();
        EXPECT_EQ(shownAtStart, format("{0} / 10", generator->heroesTurnsCount()));
        int mostTurnsUndecided = 0;
        runUntil(
            [&] {
                if (!model->isBattleComplete()) {
                    mostTurnsUndecided = generator->heroesTurnsCount();
                }
                return model->isBattleComplete() || generator->heroesTurnsCount() > 12;
            },
            300);
        if (automatic) {
            EXPECT_FALSE(model->isBattleComplete());
            EXPECT_FALSE(controller->isTreasureHuntStepIsOver());
            EXPECT_EQ(counter->text(), shownAtStart);
        } else {
            ASSERT_TRUE(model->isBattleComplete());
            EXPECT_EQ(mostTurnsUndecided, 11);
            EXPECT_TRUE(controller->isTreasureHuntStepIsOver());
            EXPECT_EQ(model->isWin(), false);
            EXPECT_EQ(result->reason, BattleReason::Finish);
            EXPECT_EQ(counter->text(), "11 / 10");
        }
        controller->shutdown();
        controller = nullptr;
        gui()->openPreviousScreen();
        runSeconds(1);
    }
}

class SuspendedBattle : public ControllerTest {
protected:
    // The sample tuning is more lenient than the limits that hold without one.
    SuspendedBattle() {
        BattleParametersData& tuning = *service<IBattleParameters>()->parameters();
        tuning.suspend_time = {};
        tuning.suspend_count = {};
    }

    /// Reports an absence of so many seconds, so many frames after the last report.
    void suspend(double seconds, int framesLater = 3) {
        runFrames(framesLater);
        service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::SuspendApplication, seconds);
    }

    static bool warned() {
        const Ref<TimerHint> hint = TimerHint::getInstance();
        return hint && hint->isSuspendEnd() && hint->object()->activeInHierarchy();
    }

    void expectLostBySuspension() {
        runSeconds(1);
        EXPECT_TRUE(model->isBattleComplete());
        EXPECT_EQ(model->isWin(), false);
        EXPECT_EQ(result->reason, BattleReason::Suspend);
    }
};

TEST_F(SuspendedBattle, ACompetitiveBattleWarnsAtTheFourthAbsenceAndIsLostAtTheFifth) {
    show({"bram", "nalu"}, {"smuggler", "marine"}, BattleType::Tournament);
    runSeconds(2);
    for (int absence = 1; absence <= 3; ++absence) {
        suspend(0.5);
        EXPECT_FALSE(warned()) << absence;
    }
    suspend(0.5);
    EXPECT_TRUE(warned());
    runSeconds(0.5f);
    EXPECT_FALSE(model->isBattleComplete());
    suspend(0.5);
    expectLostBySuspension();
}

TEST_F(SuspendedBattle, AClanWarBattleIsLostAfterTwentySevenSecondsAwayInAll) {
    show({"bram", "nalu"}, {"smuggler", "marine"}, BattleType::ClanWar);
    runSeconds(2);
    suspend(20);
    EXPECT_TRUE(warned());
    runSeconds(1);
    EXPECT_FALSE(model->isBattleComplete());
    suspend(7);
    expectLostBySuspension();
}

TEST_F(SuspendedBattle, ReportsWithinTwoFramesAreOneAbsence) {
    show({"bram", "nalu"}, {"smuggler", "marine"}, BattleType::Tournament);
    runSeconds(2);
    // Four absences, each told twice.
    for (int absence = 1; absence <= 4; ++absence) {
        suspend(0.1);
        suspend(0.1, absence % 2 == 0 ? 2 : 0);
    }
    EXPECT_TRUE(warned());
    runSeconds(1);
    EXPECT_FALSE(model->isBattleComplete());
    suspend(0.1);
    expectLostBySuspension();
}

TEST_F(SuspendedBattle, AnAbsenceChangesNothingInABattleAgainstTheGame) {
    show({"bram", "nalu"}, {"smuggler", "marine"}, BattleType::MainEncounter);
    runSeconds(2);
    for (int absence = 0; absence < 6; ++absence) {
        suspend(10);
    }
    runSeconds(1);
    EXPECT_FALSE(warned());
    EXPECT_FALSE(model->isBattleComplete());
}

} // namespace
} // namespace tw
