#include "RulesTest.h"

namespace tw::standin {
namespace {

using Subscriptions = RulesTest;

// The veteran's share subscription gives 30 premium a day; its mate for the bot came once, with the purchase, for the
// whole period. Days add up until claimed, and a day adds no second mate, which the client would take for two.
TEST_F(Subscriptions, EachDayAddsTheDailyRewardAlone) {
    startAs("veteran");
    advance(2 * 24 * 3600);
    send("check", {{"type", "subscriptions"}});
    EXPECT_EQ(player("subscriptions.active.share.rewards"),
              Json::parse(R"([["premium", 30], ["premium", 30], ["premium", 30]])"));
}

} // namespace
} // namespace tw::standin
