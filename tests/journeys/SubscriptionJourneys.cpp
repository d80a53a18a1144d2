#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/store/GOSubscriptions.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kMatesShare[] = "quest_share_mate_daily";

// Back after two days, the veteran finds the rank subscription's share of each day on the Shares list, one day at a
// time on its gift card, each paying the 30 diamonds that the card shows and the subscription promises. Buying the
// captain's share then loses none of the mate's days: its first day comes with it, and the mate's last still waits.
TEST_F(Journey, TheRankSubscriptionsSharesAreClaimedDayByDayAndAnUpgradeKeepsThem) {
    useProfile("veteran");
    const std::int64_t twoDaysAgo = standin().now() - 2 * GOSubscription::AccrualPeriod - 3600;
    standin().editPlayer({{"subscriptions", {{"active", {{"share", {{"last_accure", twoDaysAgo}}}}}}}});
    start();
    const int premium = standin().player("wealth.premium").get<int>();
    const auto paid = [&](int diamonds) {
        waitUntil([&] { return standin().player("wealth.premium").get<int>() == premium + diamonds; });
        waitUntil([&] { return service<IPlayerState>()->state()->wealth->premium == premium + diamonds; });
    };
    press("TransitionPanel/shop");
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    waitForInterface();
    saveShot("rank_share_marked");
    press("ShopCategoriesWindow/prem_subscription/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    waitForInterface();
    saveShot("rank_share_to_claim");
    EXPECT_TRUE(showsText("Mate's Share of the Day"));
    for (int day = 1; day <= 2; ++day) {
        press("share_mate_daily/claimButton");
        paid(30 * day);
        waitUntil([&] { return takesTaps("share_mate_daily/claimButton"); });
    }

    press("share_captain/buySubscribtionButton");
    waitUntil([&] { return standin().player("subscriptions.active.share.option") == "captain"; });
    paid(2 * 30 + 80);
    waitForInterface();
    saveShot("rank_share_after_upgrade");
    ASSERT_TRUE(canTap("share_mate_daily/claimButton")) << "the mate's last day was lost to the upgrade";
    press("share_mate_daily/claimButton");
    paid(3 * 30 + 80);
    waitUntil([&] { return !canTap("share_mate_daily/claimButton"); });
    EXPECT_FALSE(standin().player("quests.current").contains(kMatesShare));
    EXPECT_EQ(standin().player("subscriptions.active.share.rewards"), standin::Json::array()) << "waits unclaimable";
    EXPECT_TRUE(standin().refusals().empty());
}

} // namespace
} // namespace tw
