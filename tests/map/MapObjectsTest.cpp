/*
 * Checks the states that the aggregator derives for encounters, regions and ships from the
 * player's progress, and which objects it announces as changed. A test pushes a diff, reads the
 * announced names and fetches the objects again by name and mission. A second fixture adds a
 * mission whose quest runs out, to follow ships through time. The last tests leave the aggregator
 * for taps on scene objects, the spacing of arrows and the camera's rubber band.
 */
#include "base/Format.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/map/camera/CameraController.h"
#include "game/map/labels/LabelWithPointer.h"
#include "game/map/objects/IMapObjectAggregator.h"
#include "game/map/objects/MapObject.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/server/IServerTime.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using Encounter = MapObjectEncounter::State;

class MapObjects : public ModelTest {
protected:
    MapObjects() {
        service<IQuestLibrary>()->update();
        // The listener holds its own reference to the list, so the list lives as long as the
        // listener does, even past the fixture. Both members are initialised before this body
        // runs.
        aggregator->onObjectUpdated += [names = announced](const std::string& name) { names->push_back(name); };
        startGame(R"({'regions': {'opened': {'region_1': {}}}, 'missions': {'finished': {}, 'active': {
            'sc_region_1': {'id': 'sc_region_1', 'active_episodes': ['smugglers_cove@sc_region_1']}}}})");
        // Starting the game announces objects too. Dropping those names lets a test compare the
        // list with exactly what its own pushes caused.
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
    // The active encounter is followed by one locked encounter as a preview, and the one after
    // that stays hidden.
    EXPECT_EQ(stateOf("smugglers_cove"), Encounter::Active);
    EXPECT_EQ(stateOf("fishers_landing"), Encounter::Locked);
    EXPECT_EQ(stateOf("whispering_reef"), Encounter::Invisible);

    push("won", "{'missions.finished': {'smugglers_cove@sc_region_1': 1, 'rum_runners@sc_region_1': 1}}");
    EXPECT_THAT(*announced, ElementsAre("smugglers_cove@sc_region_1", "rum_runners@sc_region_1"));
    EXPECT_EQ(stateOf("smugglers_cove"), Encounter::Finished);
    // The same kind of entry in missions.finished gives different states: the story encounter is
    // finished, while the side encounter goes on cooldown.
    EXPECT_EQ(stateOf("rum_runners"), Encounter::OnCooldown);
    EXPECT_EQ(stateOf("hard_smugglers_cove"), Encounter::Invisible);

    // The flag swaps the finished encounter for its hard version. The hard encounters then follow
    // the same pattern, with the first one locked and the next one hidden.
    push("flag_set", "{'flags.hardmode_visible': 1}");
    EXPECT_EQ(stateOf("smugglers_cove"), Encounter::FinishedInvisible);
    EXPECT_EQ(stateOf("hard_smugglers_cove"), Encounter::Locked);
    EXPECT_EQ(stateOf("hard_fishers_landing"), Encounter::Invisible);
}

TEST_F(MapObjects, OnlyTheNextClosedRegionShows) {
    const auto first = get<MapObjectRegion>("region_1");
    EXPECT_EQ(first->state, MapObjectRegion::State::HasMainQuest);
    EXPECT_EQ(first->mainQuestsCount, 6);
    // No mission is finished yet, so this one is the lesson, which is counted among the six.
    EXPECT_EQ(first->mainQuestsCompleted, 1);
    EXPECT_EQ(get<MapObjectRegion>("region_2")->state, MapObjectRegion::State::Locked);
    EXPECT_EQ(get<MapObjectRegion>("region_3")->state, MapObjectRegion::State::Invisible);
    // A hidden region is still returned as an object, but with an empty id, so callers have to
    // look at the state and not at null.
    EXPECT_EQ(get<MapObjectRegion>("region_3")->id, "");
}

TEST_F(MapObjects, ARegionAsksForItsStoryThenItsHardModeThenItsSideEncounters) {
    using Region = MapObjectRegion::State;
    // Four finished missions and the lesson make 5 of 6. Hard and side missions are active as
    // well, and the open story still outranks them.
    push("won", R"({'flags.hardmode_visible': 1, 'missions.finished': {'smugglers_cove@sc_region_1': 1,
        'fishers_landing@sc_region_1': 1, 'whispering_reef@sc_region_1': 1, 'gullwing_light@sc_region_1': 1},
        'missions.active': {
            'hard_smugglers_cove@sc_region_1': {'id': 'hard_smugglers_cove@sc_region_1', 'active_episodes': ['battle_1']},
            'rum_runners@sc_region_1': {'id': 'rum_runners@sc_region_1', 'active_episodes': ['battle_1']}}})");
    // Objects are fetched again after each push, and the checks read the new one.
    auto region = get<MapObjectRegion>("region_1");
    EXPECT_EQ(region->state, Region::HasMainQuest);
    EXPECT_EQ(region->mainQuestsCompleted, 5) << "the lesson counts as one";

    // The sixth main quest is done, so the hard mode comes forward, ahead of the side encounter
    // that is active at the same time.
    push("won", "{'missions.finished': {'sables_den@sc_region_1': 1}}");
    region = get<MapObjectRegion>("region_1");
    EXPECT_EQ(region->state, Region::HasHardMode);
    EXPECT_EQ(region->mainQuestsCompleted, region->mainQuestsCount);
    EXPECT_EQ(region->hardModeCount, 1);
    EXPECT_EQ(region->sideEncountersCount, 1);

    // The mission stays under missions.active. Emptying its active episodes and listing its battle
    // as finished is enough to count it as completed.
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

    // Ship 8 is listed as both active and completed, and completed wins. The two real ships also
    // take the place of the three parked ones.
    push("check", R"({'pvp_ships.sloops': {'completed': {'8': {'region_id': 'region_1'}}, 'active': {
        '7': {'user_id': 7, 'region_id': 'region_1'}, '8': {'user_id': 8, 'region_id': 'region_1'}}}})");
    // The pool is announced once under its own name, not once for each ship.
    EXPECT_THAT(*announced, ElementsAre("PvPShips"));
    const auto ships = get<Pool>("PvPShips")->pooled;
    ASSERT_EQ(ships.count(), 2);
    EXPECT_EQ(ships[0]->state, MapObjectShip::State::Active);
    // The parent is the ship type under which the entry is stored.
    EXPECT_EQ(ships[0]->parentId, "sloops");
    EXPECT_EQ(ships[1]->state, MapObjectShip::State::Finished);
    EXPECT_EQ(get<MapObjectRegion>("region_1")->shipsCount, 2);
    // "sc_region_10" begins with "sc_region_1", so the ships must be matched by the whole region
    // id and not by its beginning.
    EXPECT_TRUE(get<Pool>("PvPShips", "sc_region_10")->pooled.empty());
}

/// A daily ship mission of the first region, timed by an hour-long quest of its own: its first ship is waiting, its
/// second sunk.
class TimedShips : public MapObjects {
protected:
    using Ship = MapObjectShip::State;
    // Serves as the mission's id and also as the name under which the aggregator returns and
    // announces its ships.
    static constexpr const char* Mission = "daily_ship@sc_region_1";

    // The base constructor has already started the game, so the files written here are picked up
    // by updating both libraries afterwards.
    TimedShips() {
        const auto storage = service<IWritableStorage>();
        storage->writeText("missions/daily_ship@sc_region_1.json", R"({"id": "daily_ship@sc_region_1",
            "type": "ships", "initial_quest": "quest_daily_ship", "initial_episodes": ["ship_1", "ship_2"],
            "episodes": {"ship_1": {"type": "battle"}, "ship_2": {"type": "battle"}}})");
        storage->writeText("quests/quest_daily_ship.json", R"({"id": "quest_daily_ship", "duration": 3600})");
        service<ISimpleLibrary<GOMissionTemplate>>()->update();
        service<IQuestLibrary>()->update();
    }

    /// Starts the mission's quest so that it has `secondsLeft` to run.
    void sail(int secondsLeft) {
        // The quest lasts 3600 seconds, so with 929 left it must have started 2671 seconds ago.
        const int64_t started = service<IServerTime>()->nowTimestamp() + secondsLeft - 3600;
        // Doubled braces stand for single ones in the formatted text, and {0} is replaced by the
        // start time.
        push("start", format(R"({{'flags.ships_enabled': 1, 'quests.current.quest_daily_ship.start_quest': {0},
            'missions.active.daily_ship@sc_region_1': {{'id': 'daily_ship@sc_region_1',
                'active_episodes': ['ship_1'], 'finished_episodes': ['ship_2']}}}})",
                             started));
        announced->clear();
    }
    List<Ship> ships() {
        return get<MapObjectPooled<MapObjectShip>>(Mission)->pooled.map([](const auto& ship) { return ship->state; });
    }
};

TEST_F(TimedShips, EndForTheMapAQuarterOfAnHourBeforeTheirQuest) {
    // A quarter of an hour is 900 seconds, but 929 left already counts as ended, while the next
    // test finds the ships still out at 931. The sunk ship loses its finished state as well.
    sail(929);
    EXPECT_THAT(ships(), ElementsAre(Ship::PreliminaryEnded, Ship::PreliminaryEnded));
}

TEST_F(TimedShips, AnnounceTheirEndOnceWhenItComes) {
    sail(931);
    EXPECT_THAT(ships(), ElementsAre(Ship::Active, Ship::Finished));
    EXPECT_THAT(ships(), ElementsAre(Ship::Active, Ship::Finished)) << "asking again arms no second task";

    // 931 seconds less 31 leaves exactly 900. One millisecond before that nothing may be
    // announced, and the last millisecond brings the announcement.
    advance(30'999);
    EXPECT_TRUE(announced->empty());
    advance(1);
    EXPECT_THAT(*announced, ElementsAre(Mission));
    EXPECT_THAT(ships(), ElementsAre(Ship::PreliminaryEnded, Ship::PreliminaryEnded));
    advance(60'000);
    EXPECT_THAT(*announced, ElementsAre(Mission)) << "the task is gone once the end has come";
}

TEST_F(TimedShips, OnlyAShipThatIsStillAtSeaCanBeTapped) {
    const Ref<MapSceneObject> target = SceneObject::create("ship_1")->addComponent<MapSceneObject>();
    // The handler shares ownership of the counter, so it stays valid for as long as the target
    // keeps the handler.
    const auto clicks = std::make_shared<int>(0);
    target->onClick += [clicks] { ++*clicks; };
    // Resets the counter first, so each result belongs to a single tap on the data just given to
    // the target.
    const auto tapOn = [&](const Ptr<MapObject>& data) {
        *clicks = 0;
        target->update(data);
        target->click();
        return *clicks;
    };
    // The first pair spells out its type, from which the type of the whole list is deduced; the
    // others can then be written as plain braces.
    for (const auto& [state, taps] :
         {std::pair{Ship::Locked, 0}, {Ship::PreliminaryEnded, 0}, {Ship::Finished, 0}, {Ship::Active, 1}}) {
        const auto ship = make<MapObjectShip>();
        ship->state = state;
        const auto pvpShip = make<MapObjectPvPShip>();
        pvpShip->state = state;
        EXPECT_EQ(tapOn(ship), taps) << static_cast<int>(state);
        EXPECT_EQ(tapOn(pvpShip), taps) << "another player's ship, " << static_cast<int>(state);
    }

    // Repeats the check with a ship from the aggregator, whose state comes from the quest's time
    // instead of being set by hand.
    sail(929);
    EXPECT_EQ(tapOn(get<MapObjectPooled<MapObjectShip>>(Mission)->pooled.front()), 0);
    EXPECT_EQ(tapOn(make<MapObjectChest>()), 1) << "only ships are held back";
}

TEST(MapArrows, KeepApartAndLeaveRoomForThoseThatFollow) {
    List<float> near{500, 520};
    // Changes the list in place. 520 is closer than 100 to 500 and is pushed to 600.
    Labels::ClampArea::spread(near, 1000, 100);
    EXPECT_THAT(near, ElementsAre(500, 600));
    List<float> crowded{950, 960, 1000};
    // The last arrow already sits at the limit of 1000, so the others are moved back to 900 and
    // 800 instead of being pushed past it.
    Labels::ClampArea::spread(crowded, 1000, 100);
    EXPECT_THAT(crowded, ElementsAre(800, 900, 1000));
}

TEST(MapCamera, TheRubberBandNeverGivesMoreThanThreeTimesItsElasticity) {
    for (const float excess : {-1000.0f, 1000.0f}) {
        // For an excess of 1000 the function returns about 997, and for -1000 about -997, so the
        // difference is 3 with the sign of the excess.
        EXPECT_NEAR(excess - CameraController::RubberDelta(excess, 10, 0.1f), math::sign(excess) * 3, 0.001f);
    }
}

} // namespace
} // namespace tw
