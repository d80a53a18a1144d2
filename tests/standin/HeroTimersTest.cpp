/*
 * Puts something with an end time into the veteran's state, then sends the check of its type once
 * too early and once at the end. The early check must leave the whole player unchanged, and the
 * second must settle what has run out.
 */
#include "RulesTest.h"

namespace tw::standin {
namespace {

class HeroTimersTest : public RulesTest {
protected:
    static constexpr std::int64_t kWait = 60;
    // An absolute time, which holds only while a test has not moved the clock before calling
    // checkBeforeAndAtTheEnd.
    static constexpr std::int64_t kEnd = kStartTime + kWait;

    HeroTimersTest() { startAs("veteran"); }

    /// A check that comes early must change nothing.
    void checkBeforeAndAtTheEnd(const char* type) {
        // The whole player is compared, so a check that touched anything else would fail here too.
        const Json before = player();
        send("check", {{"type", type}});
        EXPECT_EQ(player(), before);
        advance(kWait);
        send("check", {{"type", type}});
    }
};

TEST_F(HeroTimersTest, ARunningTaskCompletesAndAHeavyEnoughTeamWinsItsBonus) {
    arrange([](Call& call) {
        call.merge("hero_tasks.active.task_1",
                   {{"status", "run"}, {"ending_at", kEnd}, {"run_team", Json::array({"bram"})}, {"req_weight", 1}});
    });
    checkBeforeAndAtTheEnd("hero_tasks");
    EXPECT_EQ(player("hero_tasks.active.task_1.status"), "complete");
    EXPECT_EQ(number("hero_tasks.active.task_1.bonus"), 1);
    EXPECT_EQ(player("hero_tasks.active.task_2.status"), "open");
}

TEST_F(HeroTimersTest, APairBringsBackOneOfItsPossibleCards) {
    arrange([](Call& call) {
        // Each row holds a hero, a chance and a number of cards. hobb's chance of 0 rules him out,
        // so ruaka is certain although her row says 0.5, and the outcome does not hang on luck.
        Json sent = Json::parse(R"({"pair": ["bram", "teko"], "reward": [["hobb", "0", "9"], ["ruaka", "0.5", "3"]]})");
        sent["ending_at"] = kEnd;
        call.set("scheduler_events.coupling.sended", sent);
    });
    checkBeforeAndAtTheEnd("coupling");
    EXPECT_EQ(player("scheduler_events.coupling.reward.reward"), Json::parse(R"([["hero_exp", "ruaka", 3]])"));
}

TEST_F(HeroTimersTest, AMercenaryLeavesTheTeamWithTheContract) {
    arrange([](Call& call) { call.set("mercs.1:2001:hobb", {{"id", "hobb"}, {"l", 3}, {"expired_at", kEnd}}); });
    // The mercenary joins under the whole key of the contract, and must do so before it ends.
    send("set_team", {{"team", Json::array({"bram", "1:2001:hobb"})}});
    checkBeforeAndAtTheEnd("mercs");
    EXPECT_TRUE(player("mercs").empty());
    EXPECT_EQ(player("heroes.team"), Json::array({"bram"}));
}

TEST_F(HeroTimersTest, OnlyTheExpiredUnitsOfATemporaryItemGo) {
    const std::string later = std::to_string(kEnd + 1);
    arrange([&](Call& call) {
        // Of the 7 units, 2 end at kEnd, 4 a second later and 1 has no end. The stock counts them
        // all, so 7 - 2 = 5 remain.
        call.set("inventory.by_type.consumable.stamina_free_skip", 7);
        call.set("temporary.by_type.consumable.stamina_free_skip.t", {{std::to_string(kEnd), 2}, {later, 4}});
    });
    checkBeforeAndAtTheEnd("temporary");
    EXPECT_EQ(number("inventory.by_type.consumable.stamina_free_skip"), 5);
    EXPECT_EQ(player("temporary.by_type.consumable.stamina_free_skip.t"), Json({{later, 4}}));
}

} // namespace
} // namespace tw::standin
