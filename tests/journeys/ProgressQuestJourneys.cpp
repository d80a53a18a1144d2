#include "FirstLesson.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/pvp/Defenders.h"
#include "game/gui/core/IGameEffects.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "standin/features/Missions.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kCove[] = "smugglers_cove@sc_region_1";
constexpr char kLanding[] = "fishers_landing@sc_region_1";
constexpr char kReef[] = "whispering_reef@sc_region_1";
constexpr char kLight[] = "gullwing_light@sc_region_1";
constexpr char kRumRunners[] = "rum_runners@sc_region_1";
constexpr char kPearlBeds[] = "pearl_beds@sc_region_1";
constexpr char kCustomsHouse[] = "customs_house@sc_region_2";

/// The lessons that follow a newcomer's progress once the first one is over: who joins and leaves the crew, what the
/// map's battles change, and what the crew's rest and the captain's rank bring.
class ProgressQuestJourney : public Journey {
protected:
    /// A newcomer who has had the first lesson and won the cove, and who has won these encounters too.
    void startPastTheCove(const std::vector<std::string>& won = {}, standin::Json more = standin::Json::object()) {
        useProfile("newcomer");
        pastTheFirstLesson(*this);
        standin::Json edit = {{"flags.tutorial_finished", 1}, {std::string("missions.finished.") + kCove, 1}};
        for (const std::string& mission : won) {
            edit["missions.finished." + mission] = 1;
        }
        edit.update(more);
        standin().editPlayer(edit);
        start();
        waitUntil([&] { return screenName() == "sc_region_1" && !service<IGameEffects>()->inputBlocked(); }, 60);
        waitForInterface();
    }

    static Ptr<PlayerHero> shownHero(const std::string& id) {
        return service<IGameModel>()->player()->heroes->by_id.get(id);
    }

    static bool isActive(const std::string& mission) {
        return static_cast<bool>(service<IMissionHelper>()->getActiveMission(mission));
    }

    bool completed(const std::string& quest) { return standin().player("quests.completed").contains(quest); }

    std::size_t reportsOf(const std::string& quest) { return tw::reportsOf(*this, quest); }

    /// Every battle of the encounter won at once, as the server records a fight that the client did not watch.
    void winOnTheServer(const std::string& mission, int battles = 99) {
        standin().act("won", [=](standin::Call& call) {
            if (!call.has("missions.active." + mission)) {
                standin::startMission(call, mission);
            }
            const std::string episodes = "missions.active." + mission + ".active_episodes";
            for (int battle = 0; battle < battles && call.has(episodes) && !call.get(episodes).empty(); ++battle) {
                standin::finishEpisode(call, mission, call.get(episodes).at(0), "win");
            }
        });
    }

    static std::string landingIcon() { return std::string("SceneObjectLabels/") + kLanding + "/_iconBackground"; }
};

TEST_F(ProgressQuestJourney, ACaptainSignsOnAfterTheCoveAndHoldsBackTheFirstTapAtTheLandingToSayWhy) {
    startPastTheCove();
    // She is in the crew from the start of the lesson, at the first level.
    waitUntil([&] { return shownHero("marlow") && shownHero("marlow")->l == 1; });
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_landing")); });
    runSeconds(1);
    saveShot("lesson_crew_hand");
    EXPECT_EQ(objectAt("hand_landing")->parent()->name(), "_iconBackground");

    // The first tap at the landing opens nothing of its own: she speaks instead.
    tap(landingIcon());
    waitUntil([&] { return topWindowName() == "Talk"; });
    EXPECT_FALSE(static_cast<bool>(SceneObject::findActive("hand_landing")));
    EXPECT_TRUE(standin().requests("mission_start").empty());
    runSeconds(0.6f);
    tapAt({120, 360});
    runSeconds(0.6f);
    saveShot("lesson_crew_talk");
    EXPECT_TRUE(showsText("Captain Marlow, of the Free Crews. I saw you at the cove, and I sail with you now. The "
                          "landing needs us: tap it again."));
    tapAt({120, 360});
    waitUntil([&] { return topWindowName().empty() && !service<IGameEffects>()->inputBlocked(); });
    waitUntil([&] { return reportsOf("quest_tutorial_captain") == 1; });

    // The landing answers again, and its first fight teaches her something.
    tap(landingIcon());
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    const int cards = shownHero("marlow")->exp;
    winOnTheServer(kLanding);
    waitUntil([&] { return completed("quest_tutorial_captain"); });
    waitUntil([&] { return shownHero("marlow")->exp == cards + 10; });
    EXPECT_EQ(reportsOf("quest_tutorial_captain"), 1u);
    // The crew that took the landing keeps watch at home.
    waitUntil([&] {
        const Ptr<Defenders> defenders = service<IGameModel>()->player()->defenders;
        return defenders && defenders->team.count() == 3;
    });
    EXPECT_EQ(service<IGameModel>()->player()->defenders->team[0]->id, "bram");
}

// The landing's first fight comes only after the captain's word, however the player leaves it: a restart in the middle
// of the word gives it again from its start, with her hand back on the landing and the tap held for her, so no fight
// there is won while her hand still waits on the map.
TEST_F(ProgressQuestJourney, ARestartDuringTheCaptainsWordGivesItAgainBeforeTheLandingsFirstFight) {
    startPastTheCove();
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_landing")); });
    tap(landingIcon());
    waitUntil([&] { return topWindowName() == "Talk"; });
    relaunch();
    waitUntil([&] { return screenName() == "sc_region_1" && !service<IGameEffects>()->inputBlocked(); }, 60);
    waitForInterface();
    EXPECT_EQ(reportsOf("quest_tutorial_captain"), 0u);
    meetTheCaptainAtTheLanding(*this);
    EXPECT_TRUE(standin().requests("mission_start").empty()) << "the held tap opened the landing";
    waitUntil([&] { return reportsOf("quest_tutorial_captain") == 1; });
    tap(landingIcon());
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    EXPECT_FALSE(static_cast<bool>(SceneObject::findActive("hand_landing")));
    winOnTheServer(kLanding);
    waitUntil([&] { return completed("quest_tutorial_captain"); });
    EXPECT_EQ(reportsOf("quest_tutorial_captain"), 1u);
}

// The report that her word is over is cut on its way: it goes again on the new connection, and the landing opens.
TEST_F(ProgressQuestJourney, TheReportOfTheCaptainsWordCutOnItsWayGoesAgain) {
    tolerateErrors("socket reconnect");
    startPastTheCove();
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_landing")); });
    tap(landingIcon());
    waitUntil([&] { return topWindowName() == "Talk"; });
    runSeconds(0.6f);
    tapAt({120, 360});
    runSeconds(0.6f);
    standin().cutAfter(standin::Service::Game, standin::Direction::FromClient, 0);
    tapAt({120, 360});
    waitUntil([&] { return reportsOf("quest_tutorial_captain") == 1; }, 30);
    EXPECT_GE(countLogged("Resending messages"), 1) << "the report went through uncut";
    waitUntil([&] { return topWindowName().empty() && !service<IGameEffects>()->inputBlocked(); }, 30);
    waitForInterface();
    runSeconds(1.5f);
    EXPECT_FALSE(static_cast<bool>(SceneObject::findActive("hand_landing")));
    tap(landingIcon());
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    EXPECT_TRUE(standin().player("quests.current.quest_tutorial_captain.nodes.recruit.needs_client_actions") == "");
}

TEST_F(ProgressQuestJourney, TheFirstFightWonAtTheLighthouseCallsOffTheRumRunAndScattersThePearlRaiders) {
    startPastTheCove({kLanding, kReef});
    waitUntil([&] { return isActive(kRumRunners) && isActive(kPearlBeds); });
    const int points = standin().player("wealth.battle_points").get<int>();

    // The light's encounter begun, with no fight won there yet, changes nothing.
    winOnTheServer(kLight, 0);
    waitUntil([&] { return isActive(kLight); });
    runSeconds(2);
    EXPECT_TRUE(standin().requests("mission_cancel").empty());

    winOnTheServer(kLight, 1);
    waitUntil([&] { return standin().requests("mission_cancel").size() == 2u; });
    waitUntil([&] { return completed("quest_tutorial_lighthouse"); });
    waitUntil([&] { return !isActive(kRumRunners) && !isActive(kPearlBeds); });
    EXPECT_TRUE(isActive(kLight)) << "the lighthouse has two more fights";
    // Five points for the fight, and ten that came with the run's end; the raiders left none.
    EXPECT_EQ(standin().player("wealth.battle_points"), points + 5 + 10);
    EXPECT_TRUE(completed("quest_side_rum_runners"));
    EXPECT_TRUE(completed("quest_side_pearl_beds"));
    EXPECT_EQ(reportsOf("quest_tutorial_lighthouse"), 2u);
    runSeconds(1);
    EXPECT_TRUE(topWindowName().empty() || topWindowName() == "LevelRewardsWindow") << topWindowName();
}

TEST_F(ProgressQuestJourney, APilotSailsWithTheCrewToTheSecondIslandAndLeavesItAtTheCustomsHouse) {
    startPastTheCove({}, {{"flags.open_region_2", 1}, {"quests.completed.quest_tutorial_region_2", "1"}});
    waitUntil([&] { return shownHero("odo") && shownHero("odo")->l == 3; });
    // Back on the first island the pilot waits on.
    runSeconds(2);
    EXPECT_EQ(reportsOf("quest_tutorial_pilot"), 0u);

    press("StatsPanel/backButton");
    waitUntil([&] { return screenName() == "GlobalMapScreen" && !service<IGameEffects>()->inputBlocked(); });
    waitForInterface();
    press("SceneObjectLabels/region_2/_iconBackground");
    press("RegionInfoWindow/_enterRegionButton");
    waitUntil([&] { return screenName() == "sc_region_2"; }, 60);
    waitUntil([&] { return completed("quest_tutorial_pilot"); });
    waitUntil([&] { return !shownHero("odo") && isActive(kCustomsHouse); });
    EXPECT_FALSE(standin().player("heroes.by_id").contains("odo"));
    EXPECT_EQ(reportsOf("quest_tutorial_pilot"), 1u);
}

TEST_F(ProgressQuestJourney, AWornOutHeroIsWaitedForUntilTheWholeCrewHasRested) {
    startPastTheCove();
    runSeconds(2);
    EXPECT_EQ(reportsOf("quest_tutorial_rest"), 0u);
    standin().act("tired", [](standin::Call& call) {
        call.merge("heroes.by_id.pip",
                   {{"stamina", 0}, {"status", "recovery"}, {"stamina_timestamp", call.now() + 600}});
    });
    waitUntil([&] { return reportsOf("quest_tutorial_rest") == 1; });
    const int cards = shownHero("bram")->exp;
    runSeconds(2);
    EXPECT_FALSE(completed("quest_tutorial_rest")) << "pip still rests";

    // The player closes the game while the crew rests, and comes back to a rested crew.
    closeClient();
    clock()->advance(TimeSpan::fromSeconds(700));
    start();
    waitUntil([&] { return completed("quest_tutorial_rest"); }, 60);
    EXPECT_EQ(standin().player("heroes.by_id.pip.status"), "available");
    waitUntil([&] { return shownHero("bram")->exp == cards + 5; });
}

TEST_F(ProgressQuestJourney, TheThirdRankIsMarkedWhenTheCaptainReachesItFromTheSecond) {
    startPastTheCove({}, {{"=level", 2}, {"=exp", 210}});
    runSeconds(2);
    ASSERT_TRUE(standin().player("quests.current").contains("quest_tutorial_promotion"));
    const int cards = shownHero("pip")->exp;
    // The rank is reached with the experience of a chest's find.
    standin().act("found", [](standin::Call& call) { call.add("exp", 20); });
    waitUntil([&] { return standin().player("level") == 3; });
    // Pip says what the rank brought, once the level-up has been seen.
    waitUntil([&] { return topWindowName() == "LevelUpWindow" || topWindowName() == "Talk"; });
    if (topWindowName() == "LevelUpWindow") {
        press("LevelUpWindow/_claimButton");
        press("LevelUpWindow/ContinueButton");
    }
    waitUntil([&] { return topWindowName() == "Talk"; });
    runSeconds(0.6f);
    tapAt({120, 360}); // the line is typed out at once
    runSeconds(0.6f);
    saveShot("lesson_promotion");
    EXPECT_TRUE(showsText("five more of my cards"));
    EXPECT_FALSE(completed("quest_tutorial_promotion")) << "the cards come with the word";
    tapAt({120, 360});
    waitUntil([&] { return completed("quest_tutorial_promotion"); });
    waitUntil([&] { return shownHero("pip")->exp == cards + 5; });
    EXPECT_EQ(reportsOf("quest_tutorial_promotion"), 1u);
}

struct ChestLessonCase {
    const char* name;
    const char* more;
    bool taught;
};

/// The first chest's lesson, on a day when the chests are out and on one when they are not.
class ChestLessonJourney : public ProgressQuestJourney, public testing::WithParamInterface<ChestLessonCase> {};

TEST_P(ChestLessonJourney, TheFirstChestOpenedHonesTheBladeOnlyWhereTheDaysChestsAreOut) {
    startPastTheCove({}, standin::Json::parse(GetParam().more));
    runSeconds(2);
    ASSERT_TRUE(standin().player("quests.current").contains("quest_tutorial_chest"));
    EXPECT_EQ(standin().player("inventory.by_type.gear").value("tidewell_blade:1", 0), 1);
    standin().act("opened", [](standin::Call& call) {
        if (standin::isEpisodeActive(call, "daily_chest@sc_region_1", "chest_region_1_1")) {
            standin::finishEpisode(call, "daily_chest@sc_region_1", "chest_region_1_1", "open");
        }
        call.set("counters.chest", 1);
    });
    runSeconds(3);
    const bool taught = GetParam().taught;
    EXPECT_EQ(completed("quest_tutorial_chest"), taught);
    EXPECT_EQ(standin().player("inventory.by_type.gear").value("tidewell_blade:2", 0), taught ? 1 : 0);
    EXPECT_EQ(standin().player("inventory.by_type.gear").value("tidewell_blade:1", 0), taught ? 0 : 1);
    EXPECT_EQ(reportsOf("quest_tutorial_chest"), taught ? 1u : 0u);
}

// Chests wash up where the crew last made land: a crew that finds none out today is taught another time.
INSTANTIATE_TEST_SUITE_P(
    WhereTheCrewIs, ChestLessonJourney,
    testing::Values(ChestLessonCase{"OnTheIslandItCameBackTo", R"({"=storage.currentMission": "sc_region_1"})", true},
                    ChestLessonCase{"WithTheDaysChestsNotOut",
                                    R"({"=storage.currentMission": "sc_region_1",
                                        "quests.completed.quest_daily_chest_region_1": "1"})",
                                    false}),
    [](const testing::TestParamInfo<ChestLessonCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tw
