/*
 * Earns three kinds of reward as a veteran and follows the news item of each from its first
 * appearance to its claim. Each finish method brings one event to its end, and rewardNews picks
 * the matching items out of the feed. The cases run one after another on the same player and
 * clock, so a later case sees the time and state left by the earlier ones.
 */
#include "RulesTest.h"

#include "standin/features/Mercenary.h"

#include <functional>

namespace tw::standin {
namespace {

constexpr std::int64_t kADay = 86400;

/// The rewards that wait for a veteran to claim them, each announced in the news feed.
class RewardNewsTest : public RulesTest {
protected:
    void SetUp() override { startAs("veteran"); }

    /// The reward news of that subtype, by id.
    Json rewardNews(const std::string& subtype) {
        Json found = Json::object();
        // Kept in a named value because items() only refers to the Json it is called on, which
        // must outlive the loop.
        const Json list = player("news_feed.list");
        for (const auto& [id, news] : list.items()) {
            if (textAt(news, "type") == "reward" && textAt(news, "subtype") == subtype)
                found[id] = news;
        }
        return found;
    }

    void finishTournament() {
        send("tournament_enter", {{"id", "regatta"}});
        // Eight hours, 28800 seconds, take the tournament past its end.
        advance(8 * 3600);
    }

    void finishTreasureHunt() {
        send("treasure_hunt_run", {{"ident", "hunt_1"}});
        for (const char* episode : {"battle_1", "battle_2"}) {
            const Json preview =
                send("battle_preview",
                     {{"type", "pve"}, {"params", {{"mission", "treasure_hunt_1"}, {"episode", episode}}}});
            // The preview creates the battle, and its id has to be read from the reported change
            // before the battle can be started and finished.
            const std::string id = diffOf(preview.at(0)).front().begin().key();
            send("battle_start", {{"battle_id", id}, {"params", {{"is_autobattle", 0}}}});
            send("battle_finish", {{"battle_id", id}, {"result", 1}});
        }
    }

    void finishMercenaryMarket() {
        // The market is written straight into the state with an expiry of now, so it can be closed
        // at once without moving the clock.
        arrange([](Call& call) {
            call.set("merc_event", {{"id", 7},
                                    {"status", "active"},
                                    {"expired_at", call.now()},
                                    {"rent_list", {{"nalu", {{"rent_price", 10.0}, {"battles_left", 4}}}}}});
            finishMercenaryEvent(call);
        });
    }
};

// One row per kind: how the reward is earned, which command claims it, and which currency must
// grow.
struct RewardCase {
    const char* subtype;
    std::function<void()> earn;
    const char* claim;
    Json arguments;
    const char* paid;
};

TEST_F(RewardNewsTest, AWaitingRewardIsInTheFeedUntilClaimedAndThenShowsClaimedForADay) {
    const RewardCase cases[] = {
        {"tournaments", [this] { finishTournament(); }, "tournament_claim_rewards", {{"id", "regatta"}}, "gold"},
        {"treasure_hunt", [this] { finishTreasureHunt(); }, "treasure_hunt_claim_rewards", Json::object(), "gold"},
        {"mercenary", [this] { finishMercenaryMarket(); }, "mercenary_claim_reward", Json::object(), "premium"},
    };
    for (const RewardCase& entry : cases) {
        SCOPED_TRACE(entry.subtype);
        EXPECT_TRUE(rewardNews(entry.subtype).empty());
        entry.earn();
        const Json posted = rewardNews(entry.subtype);
        ASSERT_EQ(posted.size(), 1U);
        const Json& news = posted.front();
        EXPECT_EQ(numberAt(news, "expiration_time"), 0) << "claimable";
        const Json& reward = valueAt(news, "data.reward_info");
        ASSERT_TRUE(reward.is_array() && !reward.empty());

        // Read after earning, so that only the claim can account for the increase.
        const std::int64_t before = number(std::string("wealth.") + entry.paid);
        send(entry.claim, entry.arguments);
        EXPECT_GT(number(std::string("wealth.") + entry.paid), before);
        const Json claimed = rewardNews(entry.subtype);
        // The claim changes the existing item and adds no second one. Its expiry goes from 0,
        // while it waits, to a day after the claim.
        ASSERT_EQ(claimed.size(), 1U);
        EXPECT_EQ(numberAt(claimed.front(), "expiration_time"), backend().now() + kADay);
        EXPECT_EQ(refusalOf(entry.claim, entry.arguments).empty(), false) << "paid once";
    }
}

} // namespace
} // namespace tw::standin
