/*
 * Checks what the nodes of quests change in a player's state when the server runs their actions.
 * Tests act as the client through send, or reach into the rules through arrange, and then read the
 * state back with player and number. Many start from startPastTheFirstLesson, because the lessons
 * under test follow that first win. Some fire a quest_action signal directly, and others place
 * small quests of their own in the content and start them with a flag.
 */
#include "RulesTest.h"
#include "standin/features/Missions.h"

namespace tw::standin {
namespace {

constexpr char kRegion1[] = "sc_region_1";
constexpr char kLanding[] = "fishers_landing@sc_region_1";
constexpr char kRumRunners[] = "rum_runners@sc_region_1";
constexpr char kPearlBeds[] = "pearl_beds@sc_region_1";
constexpr char kLight[] = "gullwing_light@sc_region_1";
constexpr char kCustomsHouse[] = "customs_house@sc_region_2";

/// The lessons that follow the first one, as the server runs their nodes' own actions.
class QuestActionsTest : public RulesTest {
protected:
    // Moves the first lesson from current to completed by hand instead of playing it, then wins
    // the cove through the ordinary commands. The lessons that react to that win have already run
    // their first server actions when this returns, which is why tests can look for marlow at
    // once.
    void startPastTheFirstLesson() {
        startAs("newcomer");
        arrange([](Call& call) {
            call.remove("quests.current.quest_tutorial");
            call.set("quests.completed.quest_tutorial", "1");
            call.set("flags.tutorial_finished", 1);
        });
        winStory("smugglers_cove@sc_region_1");
    }

    // The tests require 1 here before they play a node's part, so that a later failure is not
    // blamed on a node that was never reached.
    std::int64_t nodeStatus(const std::string& quest, const std::string& node) {
        return number("quests.current." + quest + ".nodes." + node + ".status");
    }

    // Plays the client's part: it says that the node's own actions are over, and the server's
    // effects can be read directly afterwards.
    void reportNode(const std::string& quest, const std::string& node) {
        send("quest_node_actions_complete", {{"id", quest}, {"node", node}});
    }

    // An episode of the region is also the id of a mission. Starting it under sc_region_1 puts it
    // among missions.active, and win then takes the same id as its mission.
    void winStory(const std::string& episode) {
        send("mission_start", {{"mission", kRegion1}, {"episode", episode}});
        win(episode);
    }

    // Finishes one battle per pass and reads the state anew each time, since a win changes which
    // episodes are active. The loop ends when the mission leaves missions.active, and a mission
    // that is not active is left alone.
    void win(const std::string& mission) {
        while (player("missions.active").contains(mission)) {
            const std::string battle = player("missions.active." + mission + ".active_episodes").at(0);
            arrange([&](Call& call) { finishEpisode(call, mission, battle, "win"); });
        }
    }

    bool isCompleted(const std::string& quest) { return player("quests.completed").contains(quest); }
};

TEST_F(QuestActionsTest, TheCrewLessonSignsOnAHeroWhoGainsCardsFromTheFirstFightAtTheLanding) {
    startPastTheFirstLesson();
    EXPECT_EQ(number("heroes.by_id.marlow.l"), 1);
    EXPECT_EQ(player("heroes.by_id.marlow.status"), "available");
    // The new hero is owned and available but does not join the team by himself.
    EXPECT_EQ(player("heroes.team"), Json::array({"bram", "pip", "nalu"}));
    const std::int64_t weight = number("heroes.total_hero_weight");
    EXPECT_GT(weight, 0);

    reportNode("quest_tutorial_captain", "recruit");
    ASSERT_EQ(nodeStatus("quest_tutorial_captain", "landing"), 1);
    // Read after the recruit report, so the 10 cards are the gain from the landing alone.
    const std::int64_t cards = number("heroes.by_id.marlow.exp");
    winStory(kLanding);
    EXPECT_EQ(number("heroes.by_id.marlow.exp"), cards + 10);
    EXPECT_TRUE(isCompleted("quest_tutorial_captain"));
}

TEST_F(QuestActionsTest, ThePilotSailsWithTheCrewUntilItLandsAndTakesItStraightIntoTheCustomsHouse) {
    startPastTheFirstLesson();
    EXPECT_FALSE(player("quests.current").contains("quest_tutorial_pilot"));
    // Opening the second region is what brings the pilot lesson and its hero odo, who arrives at
    // level 3.
    arrange([](Call& call) {
        call.set("flags.open_region_2", 1);
        openRegions(call);
    });
    ASSERT_EQ(number("heroes.by_id.odo.l"), 3);
    EXPECT_FALSE(player("missions.active").contains(kCustomsHouse));

    // One report has three effects: odo leaves, the customs house starts, and the quest completes.
    reportNode("quest_tutorial_pilot", "voyage");
    EXPECT_FALSE(player("heroes.by_id").contains("odo"));
    EXPECT_TRUE(player("missions.active").contains(kCustomsHouse));
    const Json open = player("missions.active.sc_region_2.active_episodes");
    // The episode must be listed exactly once, even though it is both opened and started on the
    // way.
    EXPECT_EQ(std::count(open.begin(), open.end(), kCustomsHouse), 1);
    EXPECT_TRUE(isCompleted("quest_tutorial_pilot"));
}

TEST_F(QuestActionsTest, TheLitLighthouseEndsTheRumRunWithItsSpoilsAndThePearlRaidersWithNone) {
    startPastTheFirstLesson();
    // Both wins are needed before the two side missions and the lighthouse lesson are all running,
    // which the assertions below make sure of.
    for (const char* episode : {kLanding, "whispering_reef@sc_region_1"}) {
        winStory(episode);
    }
    ASSERT_TRUE(player("missions.active").contains(kRumRunners));
    ASSERT_TRUE(player("missions.active").contains(kPearlBeds));
    ASSERT_EQ(nodeStatus("quest_tutorial_lighthouse", "rum_runners"), 1);

    // The first fight at the light is remembered, which is what the client waits for.
    send("mission_start", {{"mission", kRegion1}, {"episode", kLight}});
    // Only the first battle is finished, not the whole mission as win would do, because the light
    // must still be active at the end of the test.
    arrange([](Call& call) { finishEpisode(call, kLight, "battle_1", "win"); });
    EXPECT_EQ(number(std::string("missions.active.") + kLight + ".encounter.battle_1.l"), 1);

    // The client cancels both, and reports each node.
    send("mission_cancel", {{"mission", kRumRunners}});
    send("mission_cancel", {{"mission", kPearlBeds}});
    // Read after both cancels, so the differences below come from the report of the node alone.
    const std::int64_t points = number("wealth.battle_points");
    const std::int64_t coats = number("inventory.by_type.gear.tidewell_coat:1");
    reportNode("quest_tutorial_lighthouse", "rum_runners");
    EXPECT_EQ(number("wealth.battle_points"), points + 10);
    EXPECT_EQ(number("inventory.by_type.gear.tidewell_coat:1"), coats + 1) << "the run's own rewards";
    EXPECT_EQ(number("missions.finished.rum_runners@sc_region_1"), 1);
    EXPECT_TRUE(isCompleted("quest_side_rum_runners"));

    // The whole wealth object is kept, so a gain in any currency would show.
    const Json wealth = player("wealth");
    reportNode("quest_tutorial_lighthouse", "pearl_raiders");
    EXPECT_EQ(player("wealth"), wealth);
    EXPECT_EQ(number("missions.finished.pearl_beds@sc_region_1"), 1);
    EXPECT_TRUE(isCompleted("quest_side_pearl_beds"));
    EXPECT_TRUE(isCompleted("quest_tutorial_lighthouse"));
    EXPECT_TRUE(player("missions.active").contains(kLight));
}

TEST_F(QuestActionsTest, EachActionDoesOnlyWhatIsStillPossible) {
    startPastTheFirstLesson();
    win(kRumRunners);
    send("mission_start", {{"mission", kRegion1}, {"episode", kLanding}});
    // By now the rum run is finished, the cove is won and the landing is running, so the signals
    // below find nothing left to do. Marlow, for example, is owned at level 1 and must not be
    // lifted to 7.
    const Json before = player();
    arrange([](Call& call) {
        // A hero owned already keeps the level reached; a hero not owned is not taken away.
        call.signal("quest_action/hero_add", {"marlow", "Marlow", 7});
        call.signal("quest_action/hero_delete", "teko");
        // A finished mission is not paid again, and an episode is neither reopened nor started twice.
        call.signal("quest_action/mission_finish_and_process_rewards", {kRumRunners, 10});
        call.signal("quest_action/episode_activate", {kRegion1, "smugglers_cove@sc_region_1"});
        call.signal("quest_action/episode_start", {kRegion1, "smugglers_cove@sc_region_1"});
        call.signal("quest_action/episode_start", {kRegion1, kLanding});
        // Zero cards for an owned hero must leave his entry as it was.
        call.signal("quest_action/hero_exp", {"pip", 0});
    });
    EXPECT_EQ(player("heroes"), before.at("heroes"));
    EXPECT_EQ(player("wealth"), before.at("wealth"));
    EXPECT_EQ(player("missions.active"), before.at("missions").at("active"));
}

TEST_F(QuestActionsTest, AHeroWhoLeavesLeavesTheTeamAndAnIdFromQuestDataIsOneStepOfAPath) {
    startPastTheFirstLesson();
    // The id comes inside an array here, while the test above passes a bare string; the action
    // takes both.
    arrange([](Call& call) { call.signal("quest_action/hero_delete", Json::array({"pip"})); });
    EXPECT_FALSE(player("heroes.by_id").contains("pip"));
    EXPECT_EQ(player("heroes.team"), Json::array({"bram", "nalu"}));

    // A dotted id would name more than one step of the state's path, an empty one names no hero,
    // and a number is no id. Each must throw, and bram's presence afterwards shows that the heroes
    // were not removed.
    for (const Json& bad : {Json("heroes.by_id"), Json(""), Json(3)}) {
        EXPECT_THROW(arrange([&](Call& call) { call.signal("quest_action/hero_delete", bad); }), std::exception)
            << toText(bad);
    }
    EXPECT_TRUE(player("heroes.by_id").contains("bram"));
}

/// A quest that gives a little gold, for the commands that a node may give to quests.
constexpr char kProbe[] = R"({"id": "quest_probe", "autostart": true, "tags": {"autocomplete": 1},
    "rewards": [["gold", 7]], "reqs": [["flag", "&&", ["probe"]]],
    "nodes": {"first": {"init": {"server": [%s]}},
              "second": {"reqs": [["nodes", "&&", ["first"]]], "goals": [["counter", "+", "never", 1]]}}})";

// The action replaces the %s in kProbe; paid tells whether the quest then counts as completed and
// gives its 7 gold.
struct CommandCase {
    const char* action;
    bool paid;
};

// Adds the parameter to the fixture, so that the helpers above stay usable in TEST_P.
class QuestCommandTest : public QuestActionsTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(QuestCommandTest, ANodeEndsItsOwnQuestAtOnce) {
    startPastTheFirstLesson();
    std::string quest = kProbe;
    // Swaps the two characters of the placeholder for the command. Without a placeholder find
    // would give npos and replace would throw.
    quest.replace(quest.find("%s"), 2, GetParam().action);
    backend().content().replace("data/quests/quest_probe.json", quest);
    const std::int64_t gold = number("wealth.gold");
    // The quest is already in the content and starts by itself once its required flag is set. Its
    // second node has a goal on a counter named "never", so the quest can end only through the
    // command in the first.
    arrange([](Call& call) { call.set("flags.probe", 1); });
    EXPECT_FALSE(player("quests.current").contains("quest_probe")) << "its second node is never reached";
    EXPECT_EQ(isCompleted("quest_probe"), GetParam().paid);
    // Finishing turns 100 gold into 107, while failing or cancelling leaves it at 100.
    EXPECT_EQ(number("wealth.gold"), gold + (GetParam().paid ? 7 : 0));
}

// The command may be a string or an array, and a quest may also finish itself by its own id.
INSTANTIATE_TEST_SUITE_P(EachCommand, QuestCommandTest,
                         testing::Values(CommandCase{R"({"cmd": "quest_finish"})", true},
                                         CommandCase{R"({"cmd": ["quest_fail"]})", false},
                                         CommandCase{R"({"cmd": "quest_cancel"})", false},
                                         CommandCase{R"({"quest_run_and_finish": ["quest_probe"]})", true}));

TEST_F(QuestActionsTest, AnotherQuestIsRunAndFinishedOnceWithItsRewards) {
    startPastTheFirstLesson();
    // Two quests that differ in id and flag ask for the same achievement, so each can be set off
    // separately and in a known order.
    for (const char* flag : {"probe", "probe_again"}) {
        const std::string finisher = R"({"id": "quest_finisher_)" + std::string(flag) +
                                     R"(", "autostart": true, "reqs": [["flag", "&&", [")" + flag + R"("]]],
            "tags": {"autocomplete": 1}, "nodes": {"n": {"init": {"server": [{"quest_run_and_finish": "ach_chests_2"}]}}}})";
        backend().content().replace("data/quests/quest_finisher_" + std::string(flag) + ".json", finisher);
    }
    // The achievement is not running yet, so the action has to start it before it can finish it.
    ASSERT_FALSE(player("quests.current").contains("ach_chests_2"));
    const std::int64_t premium = number("wealth.premium");
    arrange([](Call& call) { call.set("flags.probe", 1); });
    EXPECT_TRUE(isCompleted("quest_finisher_probe"));
    EXPECT_TRUE(isCompleted("ach_chests_2"));
    EXPECT_EQ(number("wealth.premium"), premium + 20);

    arrange([](Call& call) { call.set("flags.probe_again", 1); });
    EXPECT_TRUE(isCompleted("quest_finisher_probe_again"));
    // Still 20 above the first reading: the second finisher completes, but the achievement does
    // not pay again.
    EXPECT_EQ(number("wealth.premium"), premium + 20);
}

TEST_F(QuestActionsTest, TheLessonsPostTheCrewSwapTheFirstChestsFindAndEndTheFreeBattles) {
    startPastTheFirstLesson();
    reportNode("quest_tutorial_captain", "recruit");
    winStory(kLanding);
    // The crew now stands as defenders too, with bram in the first place.
    ASSERT_EQ(player("defenders.team").size(), 3u);
    EXPECT_EQ(player("defenders.team").at(0).at("id"), "bram");

    send("mission_action",
         {{"mission", "daily_chest@sc_region_1"}, {"episode", "chest_region_1_1"}, {"action", "open"}});
    reportNode("quest_tutorial_chest", "first_chest");
    // The report takes the blade found in the chest and gives the next one, so the count of :1
    // falls to 0 and that of :2 becomes 1.
    EXPECT_EQ(number("inventory.by_type.gear.tidewell_blade:1"), 0);
    EXPECT_EQ(number("inventory.by_type.gear.tidewell_blade:2"), 1);
    EXPECT_TRUE(isCompleted("quest_tutorial_chest"));
    // With no blade left to give up, nothing is swapped.
    arrange([](Call& call) { call.signal("quest_action/inventory_swap", {"tidewell_blade:1", "tidewell_blade:2"}); });
    EXPECT_EQ(number("inventory.by_type.gear.tidewell_blade:2"), 1);
}

TEST_F(QuestActionsTest, TheLessonsBattlesAreFreeUntilTheirEndIsCalled) {
    // Starts without the shortcut used elsewhere, because that one sets tutorial_finished, and
    // this test needs the lessons still going.
    startAs("newcomer");
    send("mission_start", {{"mission", kRegion1}, {"episode", "smugglers_cove@sc_region_1"}});
    // Starts one battle, returns the stamina pip paid for it, and cancels it so that the same
    // battle can be started again.
    const auto staminaAfterABattle = [&] {
        const Json events =
            send("battle_preview",
                 {{"type", "pve"}, {"params", {{"mission", "smugglers_cove@sc_region_1"}, {"episode", "battle_1"}}}});
        // The id of the battle is the first key in the first change that the preview reports.
        const std::string id = diffOf(events.at(0)).front().begin().key();
        const std::int64_t before = number("heroes.by_id.pip.stamina");
        send("battle_start", {{"battle_id", id}, {"params", {{"is_autobattle", 0}}}});
        // Worked out before the cancel, so nothing the cancel does to stamina enters the figure.
        const std::int64_t spent = before - number("heroes.by_id.pip.stamina");
        send("battle_cancel", {{"battle_id", id}});
        return spent;
    };
    ASSERT_EQ(player("flags").value("tutorial_finished", 0), 0);
    EXPECT_EQ(staminaAfterABattle(), 0);
    arrange([](Call& call) { call.signal("quest_action/tutor_stamina_recovery_stop"); });
    EXPECT_GT(staminaAfterABattle(), 0);
}

} // namespace
} // namespace tw::standin
