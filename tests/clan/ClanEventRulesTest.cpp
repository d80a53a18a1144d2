/*
 * Checks rules of the clan war, the clan events and the ambient ships that need no running game:
 * each test hands plain values to a function and compares what comes back. The tests share no
 * state; the one helper builds the members that the ranking test sorts.
 */
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/ships/ambient/ShipAI.h"
#include "game/ships/ambient/ShipsAIController.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::ElementsAre;

// The bar shows the clan's points without the player's, and the player's part continues it, never past the goal.
TEST(BossProgress, ThePlayersPartFollowsTheOthersPoints) {
    // The clan's points are held at the goal before the player's come off: 1200 of 1000 with 300
    // shows 1000 - 300 = 700. With 100 and 300 the difference would be negative, so the others'
    // part stops at 0.
    struct Case {
        int current, max, player, shown, part;
    };
    for (const Case& each : {Case{700, 1000, 200, 500, 200}, Case{1200, 1000, 300, 700, 300},
                             Case{100, 1000, 300, 0, 300}, Case{1000, 1000, 0, 1000, 0}}) {
        SCOPED_TRACE(testing::Message() << each.current << " of " << each.max << " with " << each.player);
        const auto [shown, part] = BossView::progressParts(each.current, each.max, each.player);
        EXPECT_EQ(shown, each.shown);
        EXPECT_EQ(part, each.part);
    }
}

// Without a loadedName the user is left as a new record has it, which the sort takes for data that
// has not come.
Ptr<EventMemberInfo> member(const std::string& id, int points, std::optional<std::string> loadedName = {}) {
    const auto info = make<EventMemberInfo>();
    info->userId = id;
    info->points = points;
    if (loadedName) {
        info->member->user = make<GOUserInfoWrapper>();
        info->member->user->data = make<GOUserInfo>();
        info->member->user->data->name = *loadedName;
    }
    return info;
}

// More points first; at equal points those whose data has not come go first, and the loaded ones by name.
TEST(EventMembers, AreRankedByPointsThenByWhetherLoadedThenByName) {
    List<Ptr<EventMemberInfo>> members{member("a", 5, "Zed"), member("b", 9), member("c", 5, "Ann"), member("d", 5)};
    sortEventMembers(members);
    EXPECT_THAT(members.map([](const auto& row) { return row->userId + std::to_string(row->position); }),
                ElementsAre("b1", "d2", "c3", "a4"));
}

// A step covers the given share of the gap, so 0.5 towards 1 by 0.5 gives 0.75; close to the end
// it lands exactly on it.
TEST(ShipMovement, ASpeedSettlesOnItsEnds) {
    EXPECT_FLOAT_EQ(ShipMovement::follow(0.005f, 0, 0.1f), 0);
    EXPECT_FLOAT_EQ(ShipMovement::follow(-0.005f, 0, 0.1f), 0);
    EXPECT_FLOAT_EQ(ShipMovement::follow(0.995f, 1, 0.1f), 1);
    EXPECT_FLOAT_EQ(ShipMovement::follow(0.5f, 1, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ShipMovement::follow(-0.5f, 0, 0.1f), 0) << "a turn the other way stops at once";
    EXPECT_FLOAT_EQ(ShipMovement::follow(-0.5f, -1, 0.5f), -0.75f);
}

TEST(ShipsAIController, PointsLieInTheRingsBandAndARingThatDoesNotWidenHasNone) {
    // The points are drawn at random, hence the many draws. Both arguments are halved into a reach
    // from the centre: 100 and 200 give 50 to 100.
    for (int draw = 0; draw < 200; ++draw) {
        const std::optional<Vec3> point = ShipsAIController::getPosition(100, 200);
        ASSERT_TRUE(point);
        const float reach = std::max(std::abs(point->x), std::abs(point->z));
        EXPECT_GT(reach, 50);
        EXPECT_LE(reach, 100);
        EXPECT_EQ(point->y, 0);
    }
    EXPECT_FALSE(ShipsAIController::getPosition(200, 200));
    EXPECT_FALSE(ShipsAIController::getPosition(0, 0)) << "a ship without a ring";
}

} // namespace
} // namespace tw
