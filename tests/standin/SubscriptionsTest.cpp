#include "RulesTest.h"

namespace tw::standin {
namespace {

using Subscriptions = RulesTest;

constexpr char kMatesShare[] = "quest_share_mate_daily";
constexpr char kCaptainsShare[] = "quest_share_captain_daily";

// The veteran's share subscription, a rank subscription, pays 30 premium a day. Its share reaches the player as the
// free quest of the gift card in the shop, the one card that claims it: a day's share at a time, the next as soon as
// the last is claimed, so days away add up and none is lost, and each pays what the subscription promises. Nothing
// piles up in the subscription's own record, which no card of it claims; its mate for the bot came once, with the
// purchase.
TEST_F(Subscriptions, EachDaysRankShareComesAsItsGiftsQuestInTurn) {
    startAs("veteran");
    advance(2 * 24 * 3600);
    send("check", {{"type", "subscriptions"}});
    EXPECT_EQ(player("subscriptions.active.share.rewards"), Json::array());
    const std::int64_t premium = number("wealth.premium");
    for (int day = 1; day <= 3; ++day) {
        ASSERT_EQ(number(std::string("quests.current.") + kMatesShare + ".status"), 3) << "day " << day;
        send("quest_claim_rewards", {{"id", kMatesShare}});
        EXPECT_EQ(number("wealth.premium"), premium + 30 * day);
    }
    EXPECT_FALSE(player("quests.current").contains(kMatesShare)) << "a share paid twice";
    EXPECT_NE(refusalOf("quest_claim_rewards", {{"id", kMatesShare}}), "");
}

// Buying the captain's share, or the same share again, loses nothing that waits: the mate's days until then stay the
// mate's to claim, and a share that waits in the record itself stays there.
TEST_F(Subscriptions, AnotherOptionBoughtLosesNothingThatWaits) {
    startAs("veteran");
    advance(24 * 3600 + 60);
    arrange([](Call& call) {
        call.set("subscriptions.active.tide_chest", {{"option", "monthly"},
                                                     {"status", "active"},
                                                     {"rewards", Json::array({Json::array({"premium", 40})})},
                                                     {"last_accure", call.now() - 3600},
                                                     {"expired_at", call.now() + 20 * 24 * 3600}});
        Json& paid = call.notes()["payments"]["paid"];
        paid.push_back({{"item_type", "subscribe"}, {"item_id", "share"}, {"product", "tidewell.share_captain.12"}});
        paid.push_back(
            {{"item_type", "subscribe"}, {"item_id", "tide_chest"}, {"product", "tidewell.tide_chest_monthly.8"}});
    });
    send("payment_check");
    EXPECT_EQ(player("subscriptions.active.share.option"), "captain");
    EXPECT_EQ(player("subscriptions.active.tide_chest.rewards"), Json::parse(R"([["premium", 40]])"));
    const std::int64_t premium = number("wealth.premium");
    for (int day = 1; day <= 2; ++day) {
        ASSERT_TRUE(player("quests.current").contains(kMatesShare)) << "the mate's day " << day << " is lost";
        send("quest_claim_rewards", {{"id", kMatesShare}});
    }
    EXPECT_EQ(number("wealth.premium"), premium + 2 * 30);
    EXPECT_FALSE(player("quests.current").contains(kMatesShare));

    advance(24 * 3600);
    send("check", {{"type", "subscriptions"}});
    ASSERT_TRUE(player("quests.current").contains(kCaptainsShare));
    send("quest_claim_rewards", {{"id", kCaptainsShare}});
    EXPECT_EQ(number("wealth.premium"), premium + 2 * 30 + 80);
}

} // namespace
} // namespace tw::standin
