/*
 * Follows quests and missions through commands, time and flags: the story, side encounters, daily
 * chests, daily quests and a lesson that sets the team. Each test starts from a newcomer or a
 * veteran, sends commands as a client would, and reads the state afterwards. refusalOf gives the
 * reason a command was turned down, or an empty string when it went through. After the clock is
 * moved, a check command is sent before the result is read.
 */
#include "RulesTest.h"
#include "standin/features/Missions.h"

namespace tw::standin {
namespace {

constexpr char kCove[] = "smugglers_cove@sc_region_1";
constexpr char kRumRunners[] = "rum_runners@sc_region_1";

class QuestsTest : public RulesTest {
protected:
    bool isActive(const std::string& mission) { return player("missions.active").contains(mission); }

    // Takes the first active battle on each pass until the mission is no longer active; the list
    // must be read again, because every win alters it.
    void win(const std::string& mission) {
        while (isActive(mission)) {
            const std::string episode = player("missions.active." + mission + ".active_episodes").at(0);
            arrange([&](Call& call) { finishEpisode(call, mission, episode, "win"); });
        }
    }

    // Plays whatever the region offers first until its list is empty. Winning one episode can
    // bring up the next, so the order comes from the content and not from the test.
    void playStory(const std::string& region) {
        while (!player("missions.active." + region + ".active_episodes").empty()) {
            const std::string next = player("missions.active." + region + ".active_episodes").at(0);
            send("mission_start", {{"mission", region}, {"episode", next}});
            win(next);
        }
    }
};

TEST_F(QuestsTest, TheStoryOpensRegionAfterRegion) {
    startAs("newcomer");
    EXPECT_EQ(refusalOf("mission_start", {{"mission", "sc_region_1"}, {"episode", "sables_den@sc_region_1"}}),
              "episode_not_active");
    EXPECT_EQ(refusalOf("quest_claim_rewards", {{"id", "quest_complete_region_1"}}), "quest_not_finished");
    for (const std::string region : {"region_1", "region_2", "region_3"}) {
        // From the second pass on, this also proves that finishing the previous region opened this
        // one.
        ASSERT_TRUE(player("regions.opened").contains(region));
        playStory("sc_" + region);
        // Read once the story is over, so the increase can come only from the claim.
        const std::int64_t premium = number("wealth.premium");
        send("quest_claim_rewards", {{"id", "quest_complete_" + region}});
        EXPECT_GT(number("wealth.premium"), premium);
    }
    EXPECT_TRUE(isActive("hard_smugglers_cove@sc_region_1"));
}

TEST_F(QuestsTest, AFlagThatARunningQuestMustNotHaveEndsItUnfinished) {
    startAs("newcomer");
    ASSERT_TRUE(player("quests.current").contains("quest_tutorial"));
    // An unrelated flag comes first to show that setting a flag does not in itself end the quest.
    send("flag_set", {{"key", "rate_us"}, {"value", 1}});
    EXPECT_TRUE(player("quests.current").contains("quest_tutorial"));

    send("flag_set", {{"key", "tutorial_skipped"}, {"value", 1}});
    EXPECT_FALSE(player("quests.current").contains("quest_tutorial"));
    // The completed list may be absent for a new player, hence the empty default.
    EXPECT_FALSE(player("quests").value("completed", Json::object()).contains("quest_tutorial"));
}

TEST_F(QuestsTest, ASideEncounterComesBackAfterItsCooldown) {
    startAs("newcomer");
    EXPECT_FALSE(isActive(kRumRunners));
    send("mission_start", {{"mission", "sc_region_1"}, {"episode", kCove}});
    // The battle is active, but a client cannot win it merely by naming "win" as its action.
    EXPECT_EQ(refusalOf("mission_action", {{"mission", kCove}, {"episode", "battle_1"}, {"action", "win"}}),
              "unknown_action");
    win(kCove);
    ASSERT_TRUE(isActive(kRumRunners));

    win(kRumRunners);
    // One second short of the hour, 3599, the encounter stays away; one more makes 3600 and it
    // returns.
    advance(3599);
    send("check", {{"type", "quests"}});
    EXPECT_FALSE(isActive(kRumRunners));
    advance(1);
    send("check", {{"type", "quests"}});
    EXPECT_TRUE(isActive(kRumRunners));
}

TEST_F(QuestsTest, ChestsCountForTheDaysQuestAndReturnWithTheNextDay) {
    startAs("veteran");
    const auto open = [&](const char* chest) {
        return refusalOf("mission_action",
                         {{"mission", "daily_chest@sc_region_2"}, {"episode", chest}, {"action", "open"}});
    };
    EXPECT_EQ(open("chest_region_2_1"), "");
    EXPECT_EQ(open("chest_region_2_1"), "episode_not_active");
    EXPECT_EQ(open("chest_region_2_2"), "");
    send("quest_claim_rewards", {{"id", "dq_open_chests"}});
    // Claiming one daily quest counts as one step in the quest that tracks the day's progress.
    EXPECT_EQ(number("quests.current.dq_progress.nodes.count.results.0.count"), 1);

    advance(86400);
    send("check", {{"type", "quests"}});
    EXPECT_EQ(open("chest_region_2_1"), "");
    // The count is 1 and not 3, so the new day began from zero and not from yesterday's two
    // chests.
    EXPECT_EQ(number("quests.current.dq_open_chests.nodes.count.results.0.count"), 1);
}

TEST_F(QuestsTest, TheDaysQuestsStartAgainAtAPriceAndAClaimComesOnce) {
    startAs("veteran");
    const auto open = [&](const char* chest) {
        send("mission_action", {{"mission", "daily_chest@sc_region_2"}, {"episode", chest}, {"action", "open"}});
    };
    open("chest_region_2_1");
    open("chest_region_2_2");
    send("quest_claim_rewards", {{"id", "dq_open_chests"}});
    // The claim has removed the quest from the current ones, so a second claim finds nothing to
    // pay.
    EXPECT_EQ(refusalOf("quest_claim_rewards", {{"id", "dq_open_chests"}}), "quest_not_finished");
    ASSERT_FALSE(player("quests.current").contains("dq_open_chests"));

    const std::int64_t premium = number("wealth.premium");
    send("quest_daily_restart");
    // The restart costs 30 premium and sets the chest count from 2 back to 0.
    EXPECT_EQ(number("wealth.premium"), premium - 30);
    EXPECT_EQ(number("quests.current.dq_open_chests.nodes.count.results.0.count"), 0);

    arrange([](Call& call) { call.set("wealth.premium", 0); });
    EXPECT_NE(refusalOf("quest_daily_restart"), "");
}

TEST_F(QuestsTest, TheCrownLessonSetsTheTeamOnceItsCrossingIsDoneOfTheHeroesThePlayerHas) {
    startAs("newcomer");
    // Builds the starting point by hand: a team of pip alone, no bram, the second region's lesson
    // done, and the flag that opens the third region.
    arrange([](Call& call) {
        call.set("heroes.team", Json::array({"pip"}));
        call.remove("heroes.by_id.bram");
        call.set("quests.completed.quest_tutorial_region_2", "1");
        call.set("flags.open_region_3", 1);
    });
    const std::string crossing = "quests.current.quest_tutorial_crown.nodes.crossing";
    // The node is still waiting for the client, so the team must not have changed yet.
    ASSERT_EQ(player(crossing + ".needs_client_actions"), "init");
    EXPECT_EQ(player("heroes.team"), Json::array({"pip"}));

    // The lesson names bram, whom this player does not have.
    send("quest_node_actions_complete", {{"id", "quest_tutorial_crown"}, {"node", "crossing"}});
    // Bram is left out instead of failing the whole change, and the next node then waits for the
    // client in turn.
    EXPECT_EQ(player("heroes.team"), Json::array({"nalu", "pip"}));
    EXPECT_EQ(player("quests.current.quest_tutorial_crown.nodes.arrival.needs_client_actions"), "init");
}

} // namespace
} // namespace tw::standin
