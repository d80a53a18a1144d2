/*
 * Follows rewards that come back after a wait, the cash back fed by spending, and the announced
 * restart, all on a clock that the tests move themselves. A claim moves a quest from
 * quests.current to quests.on_cooldown, and a check sent after the wait makes it claimable again.
 * Waits are tried one second short and then at their exact end.
 */
#include "RulesTest.h"
#include "standin/features/Restart.h"

namespace tw::standin {
namespace {

// The quest status in which its reward can be claimed.
constexpr int kFinished = 3;
constexpr std::int64_t kFreeRewardCooldown = 4 * 60 * 60;
constexpr std::int64_t kDay = 24 * 60 * 60;

class FreeRewardsTest : public RulesTest {
protected:
    bool isClaimable(const std::string& quest) { return number("quests.current." + quest + ".status") == kFinished; }
    bool isCooling(const std::string& quest) { return player("quests.on_cooldown").contains(quest); }

    // Moves the clock on from where it stands, not from the start, so calls add up: kDay - 1 and
    // then 1 reach exactly one day.
    Json afterCheck(std::int64_t seconds) {
        advance(seconds);
        return send("check", {{"type", "quests"}});
    }

    // Writes the buff's status and level straight into the state. The level sets the share put
    // aside, as with level 2 of ship_gold_buff and its 6 %.
    void unlockShipBuff(const std::string& buff, int level) {
        arrange([&](Call& call) {
            call.merge("tech_tree.buffs." + buff, {{"status", "unlocked"}, {"current_lvl", level}});
        });
    }
};

TEST_F(FreeRewardsTest, TheFreeRewardPaysThenCoolsDownAndComesBack) {
    startAs("veteran");
    ASSERT_TRUE(isClaimable("quest_free_reward"));
    const std::int64_t gold = number("wealth.gold");
    send("quest_claim_rewards", {{"id", "quest_free_reward"}});
    EXPECT_EQ(number("wealth.gold"), gold + 315) << "300, and the veteran's patron level adds 5 %";
    EXPECT_TRUE(isCooling("quest_free_reward"));
    EXPECT_EQ(number("quests.on_cooldown.quest_free_reward.cooldown_duration"), kFreeRewardCooldown);
    // While it cools down the quest is refused as unfinished; the wait has no code of its own.
    EXPECT_EQ(refusalOf("quest_claim_rewards", {{"id", "quest_free_reward"}}), "quest_not_finished");

    afterCheck(kFreeRewardCooldown - 1);
    EXPECT_FALSE(isClaimable("quest_free_reward"));
    afterCheck(1);
    EXPECT_TRUE(isClaimable("quest_free_reward"));
    EXPECT_FALSE(isCooling("quest_free_reward"));
}

TEST_F(FreeRewardsTest, FreeGiftsWaitUntilTheLessonsEnd) {
    startAs("newcomer");
    EXPECT_FALSE(player("quests.current").contains("quest_free_reward"));
    EXPECT_FALSE(player("quests.current").contains("quest_free_booster"));
    // The flag alone brings both gifts, with no check and no time in between.
    send("flag_set", {{"key", "tutorial_skipped"}, {"value", 1}});
    EXPECT_TRUE(isClaimable("quest_free_reward"));
    EXPECT_TRUE(isClaimable("quest_free_booster"));
}

TEST_F(FreeRewardsTest, TheFreeBoosterGivesItsChestOnceADay) {
    startAs("veteran");
    EXPECT_TRUE(isCooling("quest_free_booster")) << "the veteran has taken today's";
    // Today's chest was taken before the test began, so a full day from now is past the end of its
    // wait.
    afterCheck(kDay);
    ASSERT_TRUE(isClaimable("quest_free_booster"));
    const std::int64_t chests = number("inventory.by_type.booster.chest_driftwood");
    send("quest_claim_rewards", {{"id", "quest_free_booster"}});
    EXPECT_EQ(number("inventory.by_type.booster.chest_driftwood"), chests + 1);
    afterCheck(kDay - 1);
    EXPECT_FALSE(isClaimable("quest_free_booster"));
    afterCheck(1);
    EXPECT_TRUE(isClaimable("quest_free_booster"));
}

TEST_F(FreeRewardsTest, TheShipPutsAsideAShareOfSpendingThatTheCashBackPaysOut) {
    startAs("veteran");
    // Bought while the buff is locked, this chest must add nothing, neither now nor to the sum put
    // aside later.
    send("booster_buy", {{"id", "chest_driftwood"}});
    EXPECT_FALSE(player("stash.by_name").contains("buff_stash_gold")) << "the buff is still locked";
    EXPECT_FALSE(player("quests.current").contains("quest_cashback"));

    unlockShipBuff("ship_gold_buff", 2); // 6 %
    send("booster_buy", {{"id", "chest_driftwood"}});
    send("booster_buy", {{"id", "chest_driftwood"}});
    // 180 is 6 % of 3000, the gold spent on the two chests since the unlocking, or 90 for each.
    // Counting the first chest too would give 270.
    EXPECT_EQ(player("stash.by_name.buff_stash_gold"), Json::parse(R"([["gold", 180]])"));
    ASSERT_TRUE(isClaimable("quest_cashback"));

    const std::int64_t gold = number("wealth.gold");
    send("quest_claim_rewards", {{"id", "quest_cashback"}});
    // Paid out exactly as put aside: the patron's 5 %, which raises the free reward, would make it
    // 189.
    EXPECT_EQ(number("wealth.gold"), gold + 180);
    EXPECT_FALSE(player("stash.by_name").contains("buff_stash_gold"));
    EXPECT_TRUE(isCooling("quest_cashback"));

    afterCheck(kDay);
    EXPECT_FALSE(player("quests.current").contains("quest_cashback")) << "nothing was put aside since";
    // The wait is over, so new spending brings the quest back at once, without a check.
    send("booster_buy", {{"id", "chest_driftwood"}});
    EXPECT_TRUE(isClaimable("quest_cashback"));
}

TEST_F(FreeRewardsTest, ARestartIsAnnouncedAndWithdrawnWhenItsTimeComes) {
    Options options;
    options.restartIn = 900;
    startAs("veteran", options);
    EXPECT_EQ(number("service_options.reboot_at"), kStartTime + 900);

    advance(600);
    // The clock is at 600, so the new time is 600 + 60 = 660, ahead of the 900 planned first.
    arrange([](Call& call) { announceRestart(call, call.now() + 60); });
    EXPECT_EQ(number("service_options.reboot_at"), kStartTime + 660);
    const Json events = advance(60);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.at(0).at("name"), "server_restart");
    EXPECT_EQ(number("service_options.reboot_at"), 0);
    // 600 + 60 + 240 = 900, the moment of the first plan, which must no longer do anything.
    advance(240);
    EXPECT_EQ(number("service_options.reboot_at"), 0) << "the replaced plan leaves the new time be";
}

} // namespace
} // namespace tw::standin
