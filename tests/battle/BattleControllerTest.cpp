#include "ControllerTest.h"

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

} // namespace
} // namespace tw
