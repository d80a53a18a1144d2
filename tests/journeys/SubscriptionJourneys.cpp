#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/GOSubscriptions.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

// Back after two days, the veteran finds the share subscription's premium of each day waiting beside the one left
// unclaimed. The mate for the bot came once with the purchase: the days used to bring one each, and the client, which
// takes two mates in one reward for a fault, logged it.
TEST_F(Journey, DaysAwayAddTheSubscriptionsDailyPremiumAndNoOtherMate) {
    useProfile("veteran");
    const std::int64_t twoDaysAgo = standin().now() - 2 * GOSubscription::AccrualPeriod - 3600;
    standin().editPlayer({{"subscriptions", {{"active", {{"share", {{"last_accure", twoDaysAgo}}}}}}}});
    start();
    waitUntil([&] { return standin().player("subscriptions.active.share.rewards").size() == 3; });
    waitForInterface();
    const Ptr<GOSubscription> share = service<IPlayerState>()->state()->subscriptions->active.at("share");
    ASSERT_TRUE(share->rewards);
    EXPECT_EQ(share->rewards->premium, 90);
    EXPECT_FALSE(share->rewards->temporary);
}

// A day's share that comes while the game is open joins the one waiting. The stand-in replaces the list whole: merged
// as a plain diff, a list where the client holds a reward record is refused, and the journey fails on that log.
TEST_F(Journey, AShareThatComesDuringPlayJoinsTheWaitingOne) {
    useProfile("veteran");
    const std::int64_t dueSoon = standin().now() - GOSubscription::AccrualPeriod + 20;
    standin().editPlayer({{"subscriptions", {{"active", {{"share", {{"last_accure", dueSoon}}}}}}}});
    start();
    ASSERT_EQ(service<IPlayerState>()->state()->subscriptions->active.at("share")->rewards->premium, 30);
    waitUntil([&] { return standin().player("subscriptions.active.share.rewards").size() == 2; }, 120);
    waitForInterface();
    const Ptr<GOSubscription> share = service<IPlayerState>()->state()->subscriptions->active.at("share");
    ASSERT_TRUE(share->rewards);
    EXPECT_EQ(share->rewards->premium, 60);
    EXPECT_EQ(share->last_accure, dueSoon + GOSubscription::AccrualPeriod);
}

} // namespace
} // namespace tw
