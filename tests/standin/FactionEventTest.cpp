#include "RulesTest.h"

#include "standin/features/Rewards.h"

namespace tw::standin {
namespace {

const std::string kEvent = "scheduler_events.faction.";

/// The veteran's event: three stages, each with a "hero_faction_crit" and a "hero_dodge" goal (3 and 2, then 6 and 4),
/// whose rewards cost 40, 80 and 160 premium.
class FactionEvent : public RulesTest {
protected:
    /// A won battle for a site of the map, in which the event's heroes did these feats. A site won is the player's.
    void fightWith(const std::string& site, const Json& feats) {
        const Json events = send("battle_preview", {{"type", "pvp_building"}, {"params", {{"ident", site}}}});
        const std::string id = diffOf(events.at(0)).front().begin().key();
        send("battle_start", {{"battle_id", id}, {"params", {{"is_autobattle", 1}}}});
        send("battle_finish", {{"battle_id", id}, {"result", 1}, {"extended_params", {{"counters", feats}}}});
    }

    Json stageReward(std::size_t stage, const std::string& part) {
        return player(kEvent + "tier.rewards").at(stage).at(part);
    }
};

TEST_F(FactionEvent, BattlesCompleteAStageWhoseRewardsThenWaitAndGoOnSale) {
    startAs("veteran");
    send("faction_event_claim");
    ASSERT_TRUE(player(kEvent + "free_reward").is_null());

    // Feats for goals of no stage in progress are not counted; one goal short completes nothing.
    fightWith("salt_pans_region_1", {{"hero_faction_crit", 1}, {"hero_oneshot", 5}});
    EXPECT_EQ(number(kEvent + "counters.hero_faction_crit"), 3);
    EXPECT_FALSE(player(kEvent + "counters").contains("hero_oneshot"));
    EXPECT_EQ(number(kEvent + "completed_milestone"), 0);
    EXPECT_TRUE(player(kEvent + "tier.milestones").at(0).at("hero_faction_crit").at("done").get<bool>());
    EXPECT_TRUE(player(kEvent + "free_reward").is_null());

    // The first stage's free reward was taken while it waited from the start: completing the stage gives no other.
    fightWith("trading_post_region_1", {{"hero_dodge", 2}});
    EXPECT_EQ(number(kEvent + "completed_milestone"), 1);
    EXPECT_EQ(number(kEvent + "cur_milestone"), 0);
    EXPECT_TRUE(player(kEvent + "free_reward").is_null());

    // On sale is the completed stage's reward, until the next stage is completed.
    std::int64_t premium = number("wealth.premium");
    send("faction_event_buy_for_prem");
    EXPECT_EQ(number("wealth.premium"), premium - 40);
    EXPECT_EQ(refusalOf("faction_event_buy_for_prem"), "faction_event_already_bought");

    // The counters run over the whole event: the second stage's goals are 6 and 4.
    fightWith("toll_tower_region_2", {{"hero_faction_crit", 3}, {"hero_dodge", 2}});
    EXPECT_EQ(number(kEvent + "completed_milestone"), 2);
    EXPECT_EQ(player(kEvent + "free_reward"), stageReward(1, "free"));
    premium = number("wealth.premium");
    send("faction_event_buy_for_prem");
    EXPECT_EQ(number("wealth.premium"), premium - 80);
    EXPECT_FALSE(stageReward(2, "offer_for_prem").at("is_buyed").get<bool>());
}

// The veteran starts with the first stage's free reward waiting. Left there until the stage is done, it is still the
// one reward of that stage: the next stage's joins it, and a claim gives both once.
TEST_F(FactionEvent, AFreeRewardWaitingFromTheStartIsGivenOnce) {
    startAs("veteran");
    const Json first = stageReward(0, "free");
    ASSERT_EQ(player(kEvent + "free_reward"), first);
    const std::int64_t chests = number(inventoryPath("chest_brass"));

    fightWith("salt_pans_region_1", {{"hero_faction_crit", 1}, {"hero_dodge", 2}});
    EXPECT_EQ(number(kEvent + "completed_milestone"), 1);
    EXPECT_EQ(player(kEvent + "free_reward"), first);

    fightWith("trading_post_region_1", {{"hero_faction_crit", 3}, {"hero_dodge", 2}});
    EXPECT_EQ(number(kEvent + "completed_milestone"), 2);
    Json waiting = first;
    const Json second = stageReward(1, "free");
    waiting.insert(waiting.end(), second.begin(), second.end());
    EXPECT_EQ(player(kEvent + "free_reward"), waiting) << "the unclaimed reward is kept";

    const std::int64_t experience = number("heroes.by_id.teko.exp");
    send("faction_event_claim");
    EXPECT_EQ(number(inventoryPath("chest_brass")), chests + 1);
    EXPECT_EQ(number("heroes.by_id.teko.exp"), experience + 15);
    EXPECT_TRUE(player(kEvent + "free_reward").is_null());
    EXPECT_EQ(refusalOf("faction_event_claim"), "nothing_to_claim");
}

// Each goal's row shows its reward with the player's bonus (the veteran's 5 %) and, once done, as taken: a done goal
// pays it so, once.
TEST_F(FactionEvent, AGoalDonePaysTheRewardItsRowShowsOnce) {
    startAs("veteran");
    const std::int64_t gold = number("wealth.gold");
    arrange([](Call& call) { call.set(kEvent + "counters.hero_dodge", 1); });
    send("faction_event_check");
    EXPECT_EQ(number("wealth.gold"), gold) << "one dodge short";
    arrange([](Call& call) { call.set(kEvent + "counters.hero_dodge", 2); });
    send("faction_event_check");
    EXPECT_EQ(number("wealth.gold"), gold + 1050);
    send("faction_event_check");
    EXPECT_EQ(number("wealth.gold"), gold + 1050) << "once";
}

} // namespace
} // namespace tw::standin
