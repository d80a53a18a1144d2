/*
 * Plays the weekly quests through real battle commands and checks what a win leaves in the
 * player's document. winTheDay takes a battle from preview to finish, and the test reads the
 * quests, storage, counters and stash around it. The clock starts on a Friday, so the order is
 * fixed: Friday's win, two days forward, then Sunday's.
 */
#include "RulesTest.h"

namespace tw::standin {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr char kFriday[] = "weekly_neutral";
constexpr char kSunday[] = "weekly_random";

/// The weekly confrontation's day quests on a veteran's account, whose game starts on a Friday.
class WeeklyTest : public RulesTest {
protected:
    void winTheDay(const std::string& mission) {
        const Json preview =
            send("battle_preview", {{"type", "pve"}, {"params", {{"mission", mission}, {"episode", "battle_1"}}}});
        // The battle's id is known only from the diff: it is the first key inside the first
        // section of the preview's first event.
        const std::string id = diffOf(preview.at(0)).front().begin().key();
        send("battle_start", {{"battle_id", id}, {"params", {{"is_autobattle", 0}}}});
        send("battle_finish", {{"battle_id", id}, {"result", 1}});
    }

    bool hasStash() { return player("stash.by_name").contains("weekly_stash"); }
};

TEST_F(WeeklyTest, ADayWonMarksItsFactionAndCountsTheDayAndSundayPaysOutTheWeeksStash) {
    startAs("veteran");
    ASSERT_TRUE(player("quests.current").contains(kFriday));
    winTheDay(kFriday);
    EXPECT_TRUE(player("quests.completed").contains(kFriday));
    EXPECT_EQ(player("storage.weekly_beated_neutral"), "1");
    // Friday's win must leave the mark of Sunday's quest unset.
    EXPECT_FALSE(player("storage").contains("weekly_beated_random"));
    EXPECT_EQ(number("counters.weekly_day_won"), 1);
    EXPECT_TRUE(hasStash()) << "the week's stash waits for Sunday";

    advance(2 * kDay);
    ASSERT_TRUE(player("quests.current").contains(kSunday));
    // Read after the clock has moved and before the battle, so the difference holds what the win
    // brings.
    const std::int64_t gold = number("wealth.gold");
    const std::int64_t premium = number("wealth.premium");
    winTheDay(kSunday);
    EXPECT_EQ(player("storage.weekly_beated_random"), "1");
    EXPECT_EQ(number("counters.weekly_day_won"), 2);
    EXPECT_FALSE(hasStash());
    // A lower bound, which leaves room for other rewards that come with the same win.
    EXPECT_GE(number("wealth.gold"), gold + 4000);
    EXPECT_GE(number("wealth.premium"), premium + 15);
}

} // namespace
} // namespace tw::standin
