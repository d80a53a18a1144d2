/*
 * Builds one sea with a round island and a wall, then asks for points and paths and lets agents
 * sail. Queries are checked at once, voyages by running frames until the agents have no path left.
 * The closest approach, recorded in each frame, shows what an end position cannot: crossing land
 * or another ship.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/engine/EngineTest.h"

namespace tw {
namespace {

/// An island in the middle, and a wall that shuts off the far north.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        spawn(R"(
components: {NavMeshSurface: {size: [400, 400], clearance: 4, cellSize: 2}}
children:
  - {name: Island, components: {NavMeshObstacle: {radius: 50}}}
  - {name: Wall, position: [0, 0, 150], components: {NavMeshObstacle: {size: [500, 10]}}}
)");
    }

    Ref<NavMeshAgent> launch(Vec3 position) {
        const auto agent = spawn("components: {NavMeshAgent: {speed: 20, radius: 5}}")->getComponent<NavMeshAgent>();
        EXPECT_TRUE(agent->warp(position));
        return agent;
    }
};

TEST_F(NavigationTest, FindsTheNearestWaterAndTellsHowFarAPathGets) {
    EXPECT_EQ(NavMesh::samplePosition({100, 0, 20}, 10), Vec3(100, 0, 20));
    // With a clearance of 4 the water starts 54 from the island's centre, out of reach from the
    // middle but 5 away from x = 49. The tolerance of 3 allows for cells of 2 units.
    EXPECT_FALSE(NavMesh::samplePosition({}, 10));
    EXPECT_NEAR(NavMesh::samplePosition({49, 0, 0}, 10).value().length(), 54, 3);

    const Ref<NavMeshAgent> agent = launch({-150, 0, -150});
    // Nothing lies between these points, so the path has just its start and its end. The next goal
    // lies round the island, and the last one behind the wall.
    EXPECT_EQ(agent->calculatePath({170, 0, -90}).corners.size(), 2u);
    EXPECT_EQ(agent->calculatePath({100, 0, 100}).status, NavMeshPathStatus::Complete);
    EXPECT_EQ(agent->calculatePath({0, 0, 180}).status, NavMeshPathStatus::Partial);
    // A refused warp also takes the agent off the mesh, so it cannot be given a goal afterwards.
    EXPECT_FALSE(agent->warp({}));
    EXPECT_FALSE(agent->isOnNavMesh() || agent->setDestination({100, 0, 0}));
}

TEST_F(NavigationTest, SailsRoundTheIslandAndWaitsWhileStopped) {
    const Ref<NavMeshAgent> agent = launch({-120, 2, 0});
    agent->isStopped = true;
    agent->setDestination({120, 0, 0});
    runSeconds(1);
    EXPECT_EQ(agent->transform()->position(), Vec3(-120, 2, 0));

    agent->isStopped = false;
    float closest = math::kInfinity;
    runUntil(
        [&] {
            // The way round is about 265 units, some 13 s at speed 20, which fits into the limit
            // below.
            closest = std::min(closest, agent->transform()->position().length());
            return !agent->hasPath();
        },
        20);
    EXPECT_GT(closest, 50);
    // The goal was given at height 0, but the agent keeps its own height of 2.
    EXPECT_LT(Vec3::distance(agent->transform()->position(), {120, 2, 0}), 0.1);
    EXPECT_GT(agent->transform()->forward().x, 0.7);
}

TEST_F(NavigationTest, AGoalOnLandMeansTheShore) {
    const Ref<NavMeshAgent> agent = launch({-120, 0, 0});
    EXPECT_TRUE(agent->setDestination({-10, 0, 0}));
    runUntil([&] { return !agent->hasPath(); }, 15);
    EXPECT_NEAR(agent->transform()->position().length(), 54, 3);
    // destination() gives the point on the shore, not the goal on land that was asked for.
    EXPECT_LT(Vec3::distance(agent->transform()->position(), agent->destination()), 0.1);
}

TEST_F(NavigationTest, ShipsThatMeetHeadOnPassEachOther) {
    const Ref<NavMeshAgent> east = launch({-100, 0, -120});
    const Ref<NavMeshAgent> west = launch({100, 0, -120});
    west->avoidancePriority = 0;
    // Neither ship has moved yet, so each gets the other's starting place and they meet half way.
    east->setDestination(west->transform()->position());
    west->setDestination(east->transform()->position());
    float closest = math::kInfinity;
    runUntil([&] {
        closest = std::min(closest, Vec3::distance(east->transform()->position(), west->transform()->position()));
        return !east->hasPath() && !west->hasPath();
    });
    // The radii add up to 10; a slight overlap in passing is accepted.
    EXPECT_GT(closest, 8);
}

TEST(NavMeshData, RefusesASeaWithoutWater) {
    // Strips of 8 along opposite edges cover a sea that is 10 wide.
    EXPECT_THROW(NavMeshData({.size = {10, 10}, .clearance = 8}), std::runtime_error);
}

} // namespace
} // namespace tw
