/*
 * Plays boosters, hero tasks, the task board, disassembly and mercenary hire as a client would, by
 * sending commands and comparing the player's state before and after. startAs comes first in each
 * test and picks the player to begin from; arrange then changes the state directly where no
 * command is wanted. refusalOf yields the code of a refused command, and diffOf the changes
 * carried by an event. Amounts are read just before the command under test, because the
 * expectations are about differences.
 */
#include "RulesTest.h"

#include "standin/features/Mercenary.h"
#include "standin/features/Rewards.h"

#include <map>

namespace tw::standin {
namespace {

class DevelopmentRulesTest : public RulesTest {
protected:
    // Takes JSON text, a list of rows such as ["inventory", "chest_admiral", 1], and grants it
    // within an arranged call, with no command sent.
    void give(const char* rewards) {
        arrange([&](Call& call) { grant(call, Json::parse(rewards)); });
    }
};

/// The client reads the gain of a known hero from "+exp", and a new hero whole from "heroes.+by_id".
TEST_F(DevelopmentRulesTest, ABoosterGivesCardsAsGainsAndIsTakenFromTheInventory) {
    startAs("newcomer");
    // Must come before the grant below: a known chest that is not held and an id that does not
    // exist are refused with different codes.
    EXPECT_EQ(refusalOf("booster_open", {{"id", "chest_brass"}}), "not_enough_items");
    EXPECT_EQ(refusalOf("booster_open", {{"id", "no_such_chest"}}), "unknown_booster");
    give(R"([["inventory", "chest_admiral", 1], ["inventory", "chest_figurehead", 1]])");
    const Json diff = diffOf(send("booster_open", {{"id", "chest_admiral"}}).at(0));
    const Json& heroes = valueAt(diff, "heroes");
    // Either form will do, but one must be there: with neither, both loops below would have
    // nothing to check and the test would pass without any cards.
    ASSERT_TRUE(heroes.contains("+by_id") || heroes.contains("by_id"));
    for (const auto& [id, hero] : valueAt(heroes, "+by_id").items())
        EXPECT_GT(numberAt(hero, "exp"), 0) << id;
    for (const auto& [id, hero] : valueAt(heroes, "by_id").items())
        EXPECT_GT(numberAt(hero, "+exp"), 0) << id;
    EXPECT_EQ(number("inventory.by_type.booster.chest_admiral"), 0);

    const Json avatar = diffOf(send("booster_open", {{"id", "chest_figurehead"}}).at(0));
    EXPECT_TRUE(valueAt(avatar, "avatar.+available").contains("ava_figurehead"));
}

TEST_F(DevelopmentRulesTest, ATaskTakesHeroesThatFitItsSlotsAndPaysOnce) {
    startAs("veteran");
    // Both refused teams must leave task_1 open, since bram is sent on it alone right after.
    EXPECT_EQ(refusalOf("hero_task_run", {{"task_id", "task_1"}, {"team", Json::array({"grimkeel"})}}),
              "hero_does_not_fit");
    EXPECT_EQ(refusalOf("hero_task_run", {{"task_id", "task_1"}, {"team", Json::array({"bram", "pip"})}}),
              "bad_argument_team");
    send("hero_task_run", {{"task_id", "task_1"}, {"team", Json::array({"bram"})}});
    EXPECT_EQ(player("heroes.by_id.bram.status"), "on_duty");
    EXPECT_EQ(refusalOf("hero_task_claim_rewards", {{"task_id", "task_1"}}), "task_not_complete");

    // 1800 seconds at 0.005 pearls each.
    const std::int64_t premium = number("wealth.premium");
    // No time passes between the start and the skip, so the whole wait is still to be paid; an
    // advance put in between would change the 9.
    send("hero_task_skip_time", {{"task_id", "task_1"}});
    EXPECT_EQ(number("wealth.premium"), premium - 9);
    EXPECT_EQ(player("hero_tasks.active.task_1.status"), "complete");

    const std::int64_t gold = number("wealth.gold");
    send("hero_task_claim_rewards", {{"task_id", "task_1"}});
    // 800 and 5 % of it: 800 + 40 = 840.
    EXPECT_EQ(number("wealth.gold"), gold + 840) << "the patron level adds 5 % to gold";
    EXPECT_EQ(player("heroes.by_id.bram.status"), "available");
    // A claimed task leaves the board, so a second claim finds no task at all rather than one that
    // is not complete.
    EXPECT_EQ(refusalOf("hero_task_claim_rewards", {{"task_id", "task_1"}}), "unknown_task");
}

// The ids of the tasks on the board, by kind.
std::map<std::string, std::string> board(const Json& tasks) {
    // Two tasks of one kind share a key and the later id replaces the earlier, so a map smaller
    // than the board reveals a kind posted twice.
    std::map<std::string, std::string> kinds;
    for (const auto& [id, task] : tasks.items())
        kinds[textAt(task, "ident")] = id;
    return kinds;
}

TEST_F(DevelopmentRulesTest, TheBoardPostsEachKindOnceTheTasksUnlockAgainAfterItsRestAndAnewWhenAnOfferLapses) {
    startAs("newcomer");
    EXPECT_TRUE(player("hero_tasks.active").empty()) << "the tasks are locked";
    arrange([](Call& call) { call.set("flags.hero_tasks_lock", 0); });
    std::map<std::string, std::string> posted = board(player("hero_tasks.active"));
    ASSERT_EQ(posted.size(), 2u);
    // The id is kept because a kind posted again must come back under a new one.
    const std::string nets = posted.at("mend_nets");
    EXPECT_EQ(player("hero_tasks.active." + nets + ".status"), "open");
    // The clock still stands at the start, so an offer posted now ends one day, 86400 seconds,
    // after it.
    EXPECT_EQ(number("hero_tasks.active." + nets + ".ending_at"), kStartTime + 86400);
    EXPECT_EQ(player("hero_tasks.active." + nets + ".l10n.title"), "mend_nets");

    // Played from start to reward: the kind rests four hours before it is posted again.
    send("hero_task_run", {{"task_id", nets}, {"team", Json::array({"bram"})}});
    advance(1800);
    send("check", {{"type", "hero_tasks"}});
    const std::int64_t gold = number("wealth.gold");
    send("hero_task_claim_rewards", {{"task_id", nets}});
    EXPECT_EQ(number("wealth.gold"), gold + 800);
    EXPECT_EQ(board(player("hero_tasks.active")).count("mend_nets"), 0u);
    // The clock now stands at 1800 + 14400 = 16200 seconds after the start.
    advance(4 * 3600);
    posted = board(player("hero_tasks.active"));
    ASSERT_EQ(posted.count("mend_nets"), 1u);
    EXPECT_NE(posted.at("mend_nets"), nets);

    // An offer that nobody took is replaced at its end.
    const std::string reef = posted.at("chart_reef");
    // Offers last a day, so one posted by now has ended once a whole day has gone by, whenever it
    // was put up.
    advance(86400);
    posted = board(player("hero_tasks.active"));
    ASSERT_EQ(posted.count("chart_reef"), 1u);
    EXPECT_NE(posted.at("chart_reef"), reef);
    // A later end than that of the first offers shows a new term, not the old one under a new id.
    EXPECT_GT(number("hero_tasks.active." + posted.at("chart_reef") + ".ending_at"), kStartTime + 86400);
}

// The patron's hero task bonus adds places, up to the highest that the patron table gives, and each holds a task of a
// kind of its own.
TEST_F(DevelopmentRulesTest, EveryPlaceOnTheBoardHoldsATaskOfAKindOfItsOwn) {
    startAs("newcomer");
    std::int64_t highest = 0;
    arrange([&](Call& call) {
        call.set("flags.hero_tasks_lock", 0);
        for (const char* track : {"collection", "payments"}) {
            // The tracks add up, so the highest bonus is the sum of each track's own maximum:
            // peaks of 2 and 1 would make 3, and the loop below would expect boards of 2 to 5
            // tasks.
            std::int64_t most = 0;
            for (const Json& bonus : call.data("vip_status.json", std::string("objects.") + track + ".hero_task_bonus"))
                most = std::max(most, bonus.get<std::int64_t>());
            highest += most;
        }
    });
    // With a sum of 0 the loop would try only the board without a bonus.
    ASSERT_GT(highest, 0);
    for (std::int64_t bonus = 0; bonus <= highest; ++bonus) {
        arrange([bonus](Call& call) { call.set("vip_status.hero_task_bonus", bonus); });
        const Json tasks = player("hero_tasks.active");
        EXPECT_EQ(tasks.size(), static_cast<std::size_t>(2 + bonus)) << "with a bonus of " << bonus;
        EXPECT_EQ(board(tasks).size(), tasks.size()) << "no kind twice, with a bonus of " << bonus;
    }
}

TEST_F(DevelopmentRulesTest, ADisassemblyIsPaidAtThePriceQuotedForItsPair) {
    startAs("veteran");
    const Json pair = {{"hero", "marlow"}, {"victim", "bram"}};
    // Has to precede devour_prepare, which leaves the quote that devour_hero asks for.
    EXPECT_EQ(refusalOf("devour_hero", pair), "not_quoted");
    EXPECT_EQ(refusalOf("devour_prepare", {{"hero", "bram"}, {"victim", "bram"}}), "bad_argument_victim");
    const Json quoted = diffOf(send("devour_prepare", pair).at(0));
    // The quote is filed under the hero who gains, then the victim.
    const Json& terms = valueAt(quoted, "heroes.devoured.marlow:bram");
    ASSERT_TRUE(terms.is_object());
    const std::int64_t cards = numberAt(terms, "count");
    const std::int64_t gold = number("wealth.gold");
    const std::int64_t before = number("heroes.by_id.marlow.exp");
    send("devour_hero", pair);
    // The price is a list of rows; the second element of the first row is the amount of gold.
    EXPECT_EQ(number("wealth.gold"), gold - terms.at("price").at(0).at(1).get<std::int64_t>());
    EXPECT_EQ(number("heroes.by_id.marlow.exp"), before + cards);
    EXPECT_EQ(player("heroes.by_id.bram.status"), "open");
    // The quote was used, but the refusal now names the victim's absence: bram is back to "open",
    // a hero not owned.
    EXPECT_EQ(refusalOf("devour_hero", pair), "hero_not_owned");
}

TEST_F(DevelopmentRulesTest, AHireCostsTheWholeUnitPriceTimesTheBattlesAndAWrongPriceNothing) {
    startAs("veteran");
    send("mercenary_list_to_rent", {{"market_ident", "market_2"}});
    const Json hire = {{"count", 3}, {"hero_id", "grimkeel"}, {"holder_id", "2002"}, {"market_id", "market_2"}};
    const std::int64_t premium = number("wealth.premium");
    Json wrong = hire;
    // Rounded up instead of cut down.
    wrong["price"] = 3 * 47;
    // A wrong price is answered with an event that carries the message, not with a refusal, hence
    // no refusalOf here.
    const Json refused = diffOf(send("mercenary_hire", wrong).at(0));
    EXPECT_EQ(textAt(valueAt(refused, "service_mercenary.result"), "message"), "wrong_price");
    EXPECT_EQ(number("wealth.premium"), premium);

    Json right = hire;
    // The unit price is cut to 46 before it is multiplied: 3 * 46 = 138. Were it 46.5 and cut only
    // after multiplying, the hire would cost 139.
    right["price"] = 3 * 46;
    send("mercenary_hire", right);
    EXPECT_EQ(number("wealth.premium"), premium - 138);
    EXPECT_EQ(number("merc_event.hired"), 1);
    EXPECT_EQ(player("mercs").size(), 1u);
}

TEST_F(DevelopmentRulesTest, TheEndOfTheEventRewardsTheRentedHeroesOnce) {
    startAs("veteran");
    const Json terms = diffOf(send("mercenary_prepare", {{"hero_id", "bram"}}).at(0));
    const Json& range = valueAt(terms, "service_mercenary.result.res.price_range");
    // The range holds the lowest and the highest price. One above the highest is refused, while
    // the highest itself is accepted below.
    EXPECT_EQ(refusalOf("mercenary_rent", {{"hero_id", "bram"}, {"user_price", range.at(1).get<int>() + 1}}),
              "wrong_price");
    send("mercenary_rent", {{"hero_id", "bram"}, {"user_price", range.at(1)}});
    EXPECT_EQ(player("heroes.by_id.bram.status"), "serve");
    send("mercenary_change_price", {{"hero_id", "bram"}, {"user_price", range.at(0)}});

    arrange(&finishMercenaryEvent);
    EXPECT_TRUE(player("merc_event").is_null());
    EXPECT_EQ(player("heroes.by_id.bram.status"), "available");
    // Read after the event has ended, so that the gain measured is that of the claim alone.
    const std::int64_t premium = number("wealth.premium");
    send("mercenary_claim_reward");
    EXPECT_GT(number("wealth.premium"), premium);
    EXPECT_EQ(refusalOf("mercenary_claim_reward"), "nothing_to_claim");
}

} // namespace
} // namespace tw::standin
