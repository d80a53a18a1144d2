/*
 * Starts a test game and checks what the map's mission, region, site and transporter models
 * return, announce, store and log. The fixture's constructor sets up one finished and two active
 * missions. From there a test changes state by pushing a named diff, or answers a server request
 * itself, and then asks the models again. Errors that land in the log count against a test, so the
 * ones that are provoked on purpose are declared with expectError or tolerateErrors.
 */
#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/Position.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/missions/RegionTemplate.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/map/IRegionTransporter.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionModel.h"
#include "game/map/region/IRegionModel.h"
#include "game/map/sites/IPvPBuildingModel.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

constexpr char kLight[] = "gullwing_light@sc_region_1";

class MapModelsTest : public ModelTest {
protected:
    MapModelsTest() {
        startGame(R"({'wealth.gold': 0, 'missions': {'finished': {'smugglers_cove@sc_region_1': 1}, 'active': {
            'gullwing_light@sc_region_1': {'id': 'gullwing_light@sc_region_1', 'active_episodes': ['battle_1']},
            'unlisted@sc_region_1': {'id': 'unlisted@sc_region_1'}}}})");
    }

    // The diff is merged into the mission's entry, so fields that it leaves out, such as the id,
    // keep their values. A list in the diff replaces the old list: pushing ['battle_2'] over
    // ['battle_1', 'battle_2'] takes battle_1 out.
    void changeLight(const std::string& diff) {
        push("x", "{'missions.active': {'gullwing_light@sc_region_1': " + diff + "}}");
    }

    // Asks the factory for a model on each call and initialises it before handing it out. Tests
    // call it afresh for each step, so what a later call reads has to come from stored state
    // rather than from a variable kept in the test.
    Ptr<IRegionModel> enterRegion() {
        const Ptr<IRegionModel> region = service<ISmartFactory<IRegionModel>>()->create();
        region->init("sc_region_1");
        return region;
    }
};

TEST_F(MapModelsTest, TheNextBattleIsTheFirstThatLagsBehind) {
    const auto missions = service<IMissionHelper>();
    // Fetches the mission again at each call, so the answer reflects the latest push, and turns a
    // missing episode into "none" so that it can be compared as text.
    const auto next = [&] {
        const auto episode = MissionWrapperExtension::getNextEncounterEpisode(*missions->getActiveMission(kLight));
        return episode ? episode->id : "none";
    };
    EXPECT_EQ(next(), "battle_1");
    // The active list still holds battle_1 from the start, yet the answer moves on to battle_3:
    // finished episodes decide, not the active ones.
    changeLight("{'finished_episodes': ['battle_1', 'battle_2']}");
    EXPECT_EQ(next(), "battle_3");
    changeLight("{'finished_episodes': ['battle_1', 'battle_2', 'battle_3']}");
    EXPECT_EQ(next(), "none");

    // With all three battles finished the mission counts as finished although its entry is still
    // under missions.active. The cove below is finished through missions.finished instead, and so
    // has no active mission.
    EXPECT_TRUE(missions->getMission(kLight)->finished);
    EXPECT_TRUE(missions->getMission("smugglers_cove@sc_region_1")->finished);
    EXPECT_FALSE(missions->getActiveMission("smugglers_cove@sc_region_1"));
    // The starting state has two active missions with this region in their id, but 'unlisted' is
    // not counted: an entry in the player's state does not make a mission a child of the region.
    EXPECT_EQ(missions->getActiveChildMissions("sc_region_1").count(), 1);
}

TEST_F(MapModelsTest, AMissionAnnouncesOnlyEpisodesThatAreNewlyActive) {
    const Ptr<IMissionModel> mission = service<IGameModel>()->getMissionModel(kLight);
    List<std::string> heard;
    // Joining the ids with "+" keeps one announcement of two episodes ("a+b") distinct from two
    // announcements of one each.
    mission->onNewActiveEpisodes +=
        [&](const Ptr<IMissionModel>&, const List<std::string>& ids) { heard.push_back(text::join(ids, "+")); };
    // Writes to the same list as the listener above, so the final check also covers the order
    // between the two kinds of event.
    service<IEventDispatcher>()->addEventListener(GlobalEventsName::EncounterChanged,
                                                  [&](const Payload& id) { heard.push_back(id.as<std::string>()); });

    // Starting from battle_1, the pushes announce battle_2, then nothing as battle_1 leaves, then
    // battle_1 because it is back. The change inside battle_1 raises the global event with the
    // mission's id instead.
    changeLight("{'active_episodes': ['battle_1', 'battle_2']}");
    changeLight("{'active_episodes': ['battle_2']}");
    changeLight("{'active_episodes': ['battle_1', 'battle_2']}");
    changeLight("{'encounter.battle_1.l': 1}");
    // After the shutdown battle_3 would be new, but it must not reach the list.
    mission->shutdown();
    changeLight("{'active_episodes': ['battle_3']}");
    EXPECT_THAT(heard, ElementsAre("battle_2", "battle_1", kLight));
}

TEST_F(MapModelsTest, AMissionsOwnFileIsReadOrItsFaultIsLoggedAndNothingComesBack) {
    const Ptr<MissionModel> mission = service<IGameModel>()->getMissionModel(kLight).as<MissionModel>();
    const auto storage = service<IWritableStorage>();
    // The dotted key is unfolded into nested objects on reading: 'episodes.battle_1.l' becomes
    // episodes, then battle_1, then l with the value 3.
    storage->writeText("mission/gullwing_light@sc_region_1.json", "{'episodes.battle_1.l': 3}");
    EXPECT_EQ(mission->loadMissionData(kLight).dump(), R"({"episodes":{"battle_1":{"l":3}}})");

    const struct {
        std::string text;
        // An empty file is reported as one that could not be loaded, with the same wording as the
        // absent file at the end of the test. Text that breaks off midway is a parse error.
        std::string error;
    } faults[] = {{"", "Can't load mission data from file mission/gullwing_light@sc_region_1.json"},
                  {"{'episodes':", "Can't parse mission 'mission/gullwing_light@sc_region_1.json'!"}};
    for (const auto& fault : faults) {
        storage->writeText("mission/gullwing_light@sc_region_1.json", fault.text);
        EXPECT_TRUE(mission->loadMissionData(kLight).isNull()) << fault.text;
        expectError(fault.error);
    }
    EXPECT_TRUE(mission->loadMissionData("lost").isNull());
    expectError("Can't load mission data from file mission/lost.json");
}

TEST_F(MapModelsTest, ARegionRemembersItsCameraButNotAVisitWithoutOne) {
    // Nothing has been saved yet, so there are no parameters to push and the region still has no
    // player state afterwards.
    enterRegion()->pushSavedMissionParameters();
    EXPECT_FALSE(enterRegion()->getPlayerState());

    const auto state = make<MissionExtra>();
    state->cameraPosition = make<Position4D>(1, 2, 3, 4);
    enterRegion()->saveCurrentMissionParametersLocal(*state);
    EXPECT_EQ(enterRegion()->getPlayerState()->cameraPosition->z, 3);

    enterRegion()->savePlayerCurrentMission();
    enterRegion()->savePlayerCurrentMission();
    // The count covers the whole test: the local save and the two saves of the current mission add
    // up to a single storage_set request.
    EXPECT_EQ(server().requests("storage_set").count(), 1);
    // The id is cut down from the argument, not taken from the region that the model was
    // initialised with.
    EXPECT_EQ(enterRegion()->toRegionId("sc_region_2"), "region_2");
}

TEST_F(MapModelsTest, ASiteFollowsItsEntryAndReportsClaimsAndRefusals) {
    const Ptr<IPvPBuildingModel> site = service<ISmartFactory<IPvPBuildingModel>>()->create();
    site->setBuildingType("salt_pans_region_1");
    // Setting the same type twice must not subscribe twice, or "taken" would be heard two times
    // below.
    site->setBuildingType("salt_pans_region_1");
    List<std::string> heard;
    const auto note = [&](const std::string& text) { heard.push_back(text); };
    site->onPvpBuildingStateChanged += note;
    EXPECT_FALSE(site->lastState()->available());

    push("taken", R"({'pvp_buildings.by_id.salt_pans_region_1.building_data':
        {'owner.id': 1001, 'time_left_until_reward': 200}})");
    EXPECT_TRUE(site->lastState()->userIsOwner());
    // 200 left and 7000 spent add up to a reward period of 7200.
    EXPECT_EQ(site->lastState()->timeSpent(), 7000);

    site->pvpBuildingClaimRewards([&](const Ptr<RecompenseHelper>& reward) { note(std::to_string(reward->gold)); },
                                  note);
    // The answer carries an unrelated event first, so the model has to pick out the claim by its
    // name before it reads the 600 gold.
    server().answerWithEvents(
        "pvp_building_claim_rewards",
        {server().event("other"), server().event("pvp_building_claim_rewards", "{'wealth': {'+gold': 600}}")});
    settle();
    site->pvpBuildingPreview([&] { note("previewed"); }, note);
    // A refusal goes to the error callback with its reason, and "previewed" stays out of the list.
    server().refuse("pvp_building_preview", "busy");
    EXPECT_THAT(heard, ElementsAre("taken", "600", "busy"));
    site->Dispose();
}

// An unknown quest, hero level or text key is an error in the log or an exception, which fails the test.
TEST_F(MapModelsTest, ARegionThatTheContentLacksGivesNoJourney) {
    tolerateErrors("region_99");
    // The region is both opened and the place of an active ship, so the encounter and ship
    // transports all have a reason to look it up.
    push("x", R"({'regions.opened': {'region_99': {}},
        'pvp_ships.sloops.active.7': {'user_id': 7, 'region_id': 'region_99'}})");
    const Ptr<IRegionTransporter> transporter = service<IRegionTransporter>();
    EXPECT_FALSE(transporter->transportToMainEncounter());
    EXPECT_FALSE(transporter->transportToExtraEncounter());
    EXPECT_FALSE(transporter->transportToPvpShip());
    const std::string log = logText();
    const std::string missing = "The region 'region_99' is not in the region catalogue";
    EXPECT_NE(log.find(missing), std::string::npos);
    // The first and last positions agree when the message occurs once, although three transports
    // ran into the missing region.
    EXPECT_EQ(log.find(missing), log.rfind(missing)) << "logged once";
}

TEST_F(MapModelsTest, TheSampleRegionsNameOnlyWhatExists) {
    const auto regions = service<ISimpleLibrary<RegionTemplate>>();
    const auto texts = service<ILocalization>();
    // Stops here if the library holds a different number of regions, since an empty one would let
    // the loop below pass without checking anything.
    ASSERT_EQ(regions->keys().count(), 3);
    for (const std::string& id : regions->keys()) {
        const Ptr<RegionTemplate> region = regions->itemById(id);
        EXPECT_TRUE(service<IQuestLibrary>()->getQuest(region->complete_quest));
        EXPECT_TRUE(texts->tryLocalize(LocPath::RegionObjects::RegionName(id)));
        EXPECT_TRUE(service<ISimpleLibrary<PvPBuildingTemplate>>()->itemById(region->pvp_building2));
        for (const Ptr<MissionWrapper>& child :
             service<IMissionHelper>()->getAllChildMissions(region->opensMission())) {
            const GOMissionTemplate& mission = *child->missionTemplate;
            // An empty quest id is allowed, but one that is given must exist. The next check works
            // the same way: a name is demanded of missions of the type "encounter".
            EXPECT_TRUE(mission.initial_quest.empty() || service<IQuestLibrary>()->getQuest(mission.initial_quest));
            EXPECT_TRUE(mission.type != "encounter" ||
                        texts->tryLocalize(LocPath::RegionObjects::EncounterName(mission.id)));
            for (const Ptr<GOLevelObject>& episode : mission.episodes.values()) {
                for (const Ptr<GOLevelSoldier>& enemy : episode->troop) {
                    // The result is dropped because asking for the hero at this level and
                    // enhancement is itself the check.
                    service<IGOHeroFactory>()->getHero(enemy->id, enemy->level, enemy->enhancement, 0, nullptr);
                }
            }
        }
    }
}

} // namespace
} // namespace tw
