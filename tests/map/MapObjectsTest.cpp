#include "game/data/quests/IQuestLibrary.h"
#include "game/map/camera/CameraController.h"
#include "game/map/labels/LabelWithPointer.h"
#include "game/map/objects/IMapObjectAggregator.h"
#include "game/map/objects/MapObject.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using Encounter = MapObjectEncounter::State;

class MapObjects : public ModelTest {
protected:
    MapObjects() {
        service<IQuestLibrary>()->update();
        aggregator->onObjectUpdated += [names = announced](const std::string& name) { names->push_back(name); };
        startGame(R"({'regions': {'opened': {'region_1': {}}}, 'missions': {'finished': {}, 'active': {
            'sc_region_1': {'id': 'sc_region_1', 'active_episodes': ['smugglers_cove@sc_region_1']}}}})");
        announced->clear();
    }

    template <class T>
    Ptr<T> get(const std::string& name, const std::string& mission = "sc_region_1") {
        return aggregator->getObject(name, mission).as<T>();
    }
    Encounter stateOf(const std::string& id) { return get<MapObjectEncounter>(id + "@sc_region_1")->state; }

    const Ptr<IMapObjectAggregator> aggregator = service<IMapObjectAggregator>();
    const Ptr<SharedList<std::string>> announced = make<SharedList<std::string>>();
};

TEST_F(MapObjects, TheStoryShowsOneEncounterAheadAndMakesRoomForTheHardMode) {
    EXPECT_EQ(stateOf("smugglers_cove"), Encounter::Active);
    EXPECT_EQ(stateOf("fishers_landing"), Encounter::Locked);
    EXPECT_EQ(stateOf("whispering_reef"), Encounter::Invisible);

    push("won", "{'missions.finished': {'smugglers_cove@sc_region_1': 1, 'rum_runners@sc_region_1': 1}}");
    EXPECT_THAT(*announced, ElementsAre("smugglers_cove@sc_region_1", "rum_runners@sc_region_1"));
    EXPECT_EQ(stateOf("smugglers_cove"), Encounter::Finished);
    EXPECT_EQ(stateOf("rum_runners"), Encounter::OnCooldown);
    EXPECT_EQ(stateOf("hard_smugglers_cove"), Encounter::Invisible);

    push("flag_set", "{'flags.hardmode_visible': 1}");
    EXPECT_EQ(stateOf("smugglers_cove"), Encounter::FinishedInvisible);
    EXPECT_EQ(stateOf("hard_smugglers_cove"), Encounter::Locked);
    EXPECT_EQ(stateOf("hard_fishers_landing"), Encounter::Invisible);
}

TEST_F(MapObjects, OnlyTheNextClosedRegionShows) {
    const auto first = get<MapObjectRegion>("region_1");
    EXPECT_EQ(first->state, MapObjectRegion::State::HasMainQuest);
    EXPECT_EQ(first->mainQuestsCount, 6);
    EXPECT_EQ(first->mainQuestsCompleted, 1);
    EXPECT_EQ(get<MapObjectRegion>("region_2")->state, MapObjectRegion::State::Locked);
    EXPECT_EQ(get<MapObjectRegion>("region_3")->state, MapObjectRegion::State::Invisible);
    EXPECT_EQ(get<MapObjectRegion>("region_3")->id, "");
}

TEST_F(MapObjects, ARegionAsksForItsStoryThenItsHardModeThenItsSideEncounters) {
    using Region = MapObjectRegion::State;
    push("won", R"({'flags.hardmode_visible': 1, 'missions.finished': {'smugglers_cove@sc_region_1': 1,
        'fishers_landing@sc_region_1': 1, 'whispering_reef@sc_region_1': 1, 'gullwing_light@sc_region_1': 1},
        'missions.active': {
            'hard_smugglers_cove@sc_region_1': {'id': 'hard_smugglers_cove@sc_region_1', 'active_episodes': ['battle_1']},
            'rum_runners@sc_region_1': {'id': 'rum_runners@sc_region_1', 'active_episodes': ['battle_1']}}})");
    auto region = get<MapObjectRegion>("region_1");
    EXPECT_EQ(region->state, Region::HasMainQuest);
    EXPECT_EQ(region->mainQuestsCompleted, 5) << "the lesson counts as one";

    push("won", "{'missions.finished': {'sables_den@sc_region_1': 1}}");
    region = get<MapObjectRegion>("region_1");
    EXPECT_EQ(region->state, Region::HasHardMode);
    EXPECT_EQ(region->mainQuestsCompleted, region->mainQuestsCount);
    EXPECT_EQ(region->hardModeCount, 1);
    EXPECT_EQ(region->sideEncountersCount, 1);

    push("won", R"({'missions.active.hard_smugglers_cove@sc_region_1':
        {'active_episodes': [], 'finished_episodes': ['battle_1']}})");
    region = get<MapObjectRegion>("region_1");
    EXPECT_EQ(region->state, Region::HasSideQuest);
    EXPECT_EQ(region->hardModeCompleted, 1);

    push("won",
         R"({'missions.active.rum_runners@sc_region_1': {'active_episodes': [], 'finished_episodes': ['battle_1']}})");
    EXPECT_EQ(get<MapObjectRegion>("region_1")->state, Region::Finished)
        << "a side encounter on its cooldown asks for nothing";
}

TEST_F(MapObjects, ShipsSailOnlyInTheirOwnRegion) {
    using Pool = MapObjectPooled<MapObjectPvPShip>;
    EXPECT_EQ(get<Pool>("PvPShips")->pooled.count(), 3) << "one parked ship of each type";

    push("check", R"({'pvp_ships.sloops': {'completed': {'8': {'region_id': 'region_1'}}, 'active': {
        '7': {'user_id': 7, 'region_id': 'region_1'}, '8': {'user_id': 8, 'region_id': 'region_1'}}}})");
    EXPECT_THAT(*announced, ElementsAre("PvPShips"));
    const auto ships = get<Pool>("PvPShips")->pooled;
    ASSERT_EQ(ships.count(), 2);
    EXPECT_EQ(ships[0]->state, MapObjectShip::State::Active);
    EXPECT_EQ(ships[0]->parentId, "sloops");
    EXPECT_EQ(ships[1]->state, MapObjectShip::State::Finished);
    EXPECT_EQ(get<MapObjectRegion>("region_1")->shipsCount, 2);
    EXPECT_TRUE(get<Pool>("PvPShips", "sc_region_10")->pooled.empty());
}

TEST(MapArrows, KeepApartAndLeaveRoomForThoseThatFollow) {
    List<float> near{500, 520};
    Labels::ClampArea::spread(near, 1000, 100);
    EXPECT_THAT(near, ElementsAre(500, 600));
    List<float> crowded{950, 960, 1000};
    Labels::ClampArea::spread(crowded, 1000, 100);
    EXPECT_THAT(crowded, ElementsAre(800, 900, 1000));
}

TEST(MapCamera, TheRubberBandNeverGivesMoreThanThreeTimesItsElasticity) {
    for (const float excess : {-1000.0f, 1000.0f}) {
        EXPECT_NEAR(excess - CameraController::RubberDelta(excess, 10, 0.1f), math::sign(excess) * 3, 0.001f);
    }
}

} // namespace
} // namespace tw
