/*
 * Plays battles, a tournament, the profile and a clan quest through commands, and checks payments,
 * refusals, places and counts. A battle is made by a preview, which yields its id, then started,
 * then finished with 1 for a victory or 0 for a defeat; fight runs all three steps. Where a test
 * needs a state that its commands do not bring about, arrange writes it into the player document
 * first.
 */
#include "RulesTest.h"

namespace tw::standin {
namespace {

const std::string kCove = "smugglers_cove@sc_region_1";
const Json kCoveBattle{{"mission", kCove}, {"episode", "battle_1"}};

class Battles : public RulesTest {
protected:
    /// The new battle's id, read as the client reads it.
    std::string preview(const std::string& type, const Json& target) {
        // The id is the first key inside the first section of the diff, so the battle has to come
        // first there: a section placed before it would be read as the battle.
        const Json events = send("battle_preview", {{"type", type}, {"params", target}});
        return diffOf(events.at(0)).front().begin().key();
    }
    static Json start(const std::string& id, int isAutoBattle = 0) {
        return {{"battle_id", id}, {"params", {{"is_autobattle", isAutoBattle}}}};
    }
    static Json finish(const std::string& id, int result) { return {{"battle_id", id}, {"result", result}}; }
    void fight(const std::string& type, const Json& target, int result) {
        const std::string id = preview(type, target);
        send("battle_start", start(id));
        send("battle_finish", finish(id, result));
    }
};

TEST_F(Battles, AnEncounterPaysOnceAndOnlyForAStartedBattle) {
    startAs("newcomer");
    // The encounter can be previewed only while its episode is active; after the victory the last
    // line of this test is refused for that reason.
    send("mission_start", {{"mission", "sc_region_1"}, {"episode", kCove}});
    const std::int64_t gold = number("wealth.gold");
    // A defeat pays nothing and leaves the episode active, which is what allows the further
    // previews below.
    fight("pve", kCoveBattle, 0);
    EXPECT_EQ(number("wealth.gold"), gold);

    // Cancelling removes the battle, so its id is then as unknown as one that was never given out.
    const std::string cancelled = preview("pve", kCoveBattle);
    send("battle_cancel", {{"battle_id", cancelled}});
    EXPECT_EQ(refusalOf("battle_start", start(cancelled)), "unknown_battle");

    const std::string id = preview("pve", kCoveBattle);
    EXPECT_EQ(player("battle." + id + ".enemy").size(), 2U);
    // Each wrong command is tried on the same battle that is later won, so a refusal must also
    // leave that battle usable: finishing before the start, an auto battle that is still locked,
    // and a second start.
    EXPECT_EQ(refusalOf("battle_finish", finish(id, 1)), "battle_not_started");
    EXPECT_EQ(refusalOf("battle_start", start(id, 1)), "autobattle_locked");
    send("battle_start", start(id));
    EXPECT_EQ(refusalOf("battle_start", start(id)), "battle_already_started");
    send("battle_finish", finish(id, 1));
    EXPECT_GT(number("wealth.gold"), gold);
    EXPECT_EQ(number("missions.finished." + kCove), 1);
    EXPECT_EQ(refusalOf("battle_finish", finish(id, 1)), "unknown_battle");
    EXPECT_EQ(refusalOf("battle_preview", {{"type", "pve"}, {"params", kCoveBattle}}), "episode_not_active");
}

TEST_F(Battles, ASiteCostsItsPriceAndStaminaAndChangesHands) {
    startAs("veteran");
    const std::string site = "pvp_buildings.by_id.salt_pans_region_1.building_data";
    const std::string stamina = "heroes.by_id." + player("heroes.team").at(0).get<std::string>() + ".stamina";
    // Taken before the preview, so the differences below cover the preview and the start together.
    const Json before = player();
    const std::string id = preview("pvp_building", {{"ident", "salt_pans_region_1"}});
    EXPECT_EQ(send("battle_start", start(id, 1)).at(1).at("name"), "battle_started");
    EXPECT_EQ(number("wealth.gold"), numberAt(before, "wealth.gold") - 50);
    // The battle was started with is_autobattle set, which costs a point on top of the 50 gold.
    EXPECT_EQ(number("wealth.autobattle_points"), numberAt(before, "wealth.autobattle_points") - 1);
    EXPECT_LT(number(stamina), numberAt(before, stamina));

    send("battle_finish", finish(id, 1));
    // Whoever owns the site now must also have a profile in the player's document. JSON keys are
    // text, hence the conversion of the id.
    EXPECT_TRUE(player("game_profile").contains(std::to_string(number(site + ".owner.id"))));
    // The victory itself takes 1800 off the time until the reward, as the clock is not moved in
    // this test.
    EXPECT_EQ(number(site + ".time_left_until_reward"), numberAt(before, site + ".time_left_until_reward") - 1800);
}

// The regatta asks for level 8 and a power of 1500, as its catalogue says, and takes the entry price only from those
// who have both.
TEST_F(Battles, ATournamentLetsInOnlyThoseWhoMeetItsRequirements) {
    startAs("newcomer");
    const Json regatta{{"id", "regatta"}};
    ASSERT_TRUE(player("tournaments.available").contains("regatta"));
    // The gold is given first, so neither refusal can be for want of money: entry costs 1000 of
    // these 5000.
    arrange([](Call& call) { call.set("wealth.gold", 5000); });
    EXPECT_EQ(refusalOf("tournament_enter", regatta), "level_too_low");
    arrange([](Call& call) {
        call.set("level", 8);
        // One short of the limit, with the level now met, so the refusal must name the power.
        // Exactly 1500 is enough further down.
        call.set("heroes.total_hero_weight", 1499);
    });
    EXPECT_EQ(refusalOf("tournament_enter", regatta), "total_hero_weight_too_low");
    EXPECT_EQ(number("wealth.gold"), 5000);
    arrange([](Call& call) { call.set("heroes.total_hero_weight", 1500); });
    send("tournament_enter", regatta);
    EXPECT_EQ(number("wealth.gold"), 4000);
    EXPECT_TRUE(player("tournaments.active").contains("regatta"));
}

TEST_F(Battles, AShipIsBeatenOnceAndAWonDuelSwapsPlacesAndRaisesTheOneRating) {
    startAs("veteran");
    // The id is needed as a key in the table of places, where the player starts third, behind 2001
    // and 2002.
    std::string me;
    arrange([&me](Call& call) {
        me = call.userId();
        call.set("pvp_ships.raiders", Json::parse(R"({"completed": {}, "battle_rewards": [["gold", 70]],
            "active": {"a": {"user_id": 2001, "region_id": "region_1", "team": [{"id": "pip", "l": 1}]}}})"));
        call.set("tournaments.active.regatta",
                 {{"start", call.now()},
                  {"users", {{"2001", {{"place", 1}}}, {"2002", {{"place", 2}}}, {me, {{"place", 3}}}}}});
    });

    const Json ship{{"ident", "raiders"}, {"enemy_id", "2001"}};
    const std::int64_t gold = number("wealth.gold");
    // The reward is 70 × 1.05 = 73.5, which becomes 74. The victory also closes this enemy to a
    // second preview.
    fight("pvp_ship", ship, 1);
    EXPECT_EQ(number("wealth.gold"), gold + 74) << "70, and the veteran's patron level adds 5 %, rounded up";
    EXPECT_EQ(refusalOf("battle_preview", {{"type", "pvp_ship"}, {"params", ship}}), "ship_is_beaten");

    // The leader is two places ahead of the player and out of reach, while 2002, one place ahead,
    // can be challenged. Winning that duel exchanges places 3 and 2.
    const Json leader{{"ident", "regatta"}, {"enemy_id", "2001"}};
    EXPECT_EQ(refusalOf("battle_preview", {{"type", "tour"}, {"params", leader}}), "rival_not_attackable");
    const std::int64_t rating = number("rating.player");
    fight("tour", {{"ident", "regatta"}, {"enemy_id", "2002"}}, 1);
    EXPECT_EQ(number("tournaments.active.regatta.users." + me + ".place"), 2);
    EXPECT_EQ(number("tournaments.active.regatta.users.2002.place"), 3);

    // The Captain's Log reads the one rating that the duel moved.
    EXPECT_GT(number("rating.player"), rating);
    const Json event = send("get_game_profile", {{"args", {{"ids", {me}}}}}, Service::UserInfo).at(0);
    EXPECT_EQ(numberAt(event, "user_game_profile." + me + ".rating"), number("rating.player"));
}

} // namespace
TEST_F(Battles, TheOwnProfileCountsWhatThePlayerDidAndANewClanHasDoneNothing) {
    startAs("newcomer");
    // Asks the server again at each call, so the profiles taken before and after the battles are
    // separate answers.
    const auto ownProfile = [&] {
        const std::string id = backend().player().userId;
        const Json event = send("get_game_profile", {{"args", {{"ids", {id}}}}}, Service::UserInfo).at(0);
        return valueAt(event, "user_game_profile." + id);
    };
    const Json before = ownProfile();
    // heroes.by_id also lists heroes at level 0, which do not count as collected.
    std::int64_t crew = 0;
    const Json heroes = player("heroes.by_id");
    for (const auto& [id, hero] : heroes.items())
        crew += numberAt(hero, "l") > 0 ? 1 : 0;
    EXPECT_EQ(numberAt(before, "general.heroes.collected.value"), crew);
    EXPECT_EQ(numberAt(before, "general.heroes.collected.total"), 18) << "the heroes that can join a crew";
    EXPECT_EQ(numberAt(before, "general.activity.hero_task_completed"), 0);
    EXPECT_EQ(numberAt(before, "general.pie.pve.info.win"), 0);

    send("mission_start", {{"mission", "sc_region_1"}, {"episode", kCove}});
    // The defeat has to come first: a victory ends the episode, and the next preview would be
    // refused.
    fight("pve", kCoveBattle, 0);
    fight("pve", kCoveBattle, 1);
    const Json after = ownProfile();
    EXPECT_EQ(numberAt(after, "general.pie.pve.info.win"), 1);
    EXPECT_EQ(numberAt(after, "general.pie.pve.info.lose"), 1);
    // The value is 1 after two battles, so it is not the number of battles fought.
    EXPECT_EQ(numberAt(after, "general.pie.pve.value"), 1);

    arrange([](Call& call) { call.set("wealth.gold", 20000); });
    Json founding = Json::object();
    founding["args"] = {{"name", "Sea Dogs"}, {"type", "tpublic"}, {"avatar", "shield;navy;anchor;brass"},
                        {"region", "WW"},     {"min_rating", 0},   {"min_power", 0}};
    send("clan_create", founding);
    const Json clan = valueAt(ownProfile(), "clan_info.pie");
    // The loop takes whatever figures info holds, so one added to a chart later is checked as
    // well.
    for (const char* part : {"event", "boss", "war"}) {
        for (const auto& [name, figure] : valueAt(clan, std::string(part) + ".info").items())
            EXPECT_EQ(figure, 0) << part << " " << name;
    }
}

TEST_F(Battles, AClanAlwaysHasItsQuestAndEveryVictoryCountsForIt) {
    startAs("newcomer");
    arrange([](Call& call) { call.set("wealth.gold", 20000); });
    Json founding = Json::object();
    founding["args"] = {{"name", "Sea Dogs"}, {"type", "tpublic"}, {"avatar", "shield;navy;anchor;brass"},
                        {"region", "WW"},     {"min_rating", 0},   {"min_power", 0}};
    send("clan_create", founding);
    // Looks in the given list, running or finished, for the event whose ident is "quest". Without
    // one it returns a null value, which the is_object checks tell apart.
    const auto quest = [&](const std::string& list) {
        const Json events = player("clan." + list);
        for (const auto& [key, event] : events.items()) {
            if (textAt(event, "ident") == "quest")
                return event;
        }
        return Json();
    };
    ASSERT_TRUE(quest("events").is_object()) << "a clan founded a moment ago has its quest";

    send("mission_start", {{"mission", "sc_region_1"}, {"episode", kCove}});
    fight("pve", kCoveBattle, 0);
    EXPECT_EQ(numberAt(quest("events"), "value"), 0) << "a defeat counts for nothing";
    fight("pve", kCoveBattle, 1);
    EXPECT_EQ(numberAt(quest("events"), "value"), 1);
    // 1001 is the player's own id: one victory raises the clan's total and this member's count
    // alike.
    EXPECT_EQ(numberAt(quest("events"), "data.1001.count"), 1) << "and it is the player's share";

    // Its time runs out; once its reward is claimed, the next quest is on.
    advance(172800);
    // The advance was two days. The quest has moved to the finished list, and no new one runs
    // while its reward is unclaimed.
    ASSERT_TRUE(quest("events_finished").is_object());
    EXPECT_FALSE(quest("events").is_object());
    // The next quest must start from 0 and not carry over the victory counted for the last one.
    send("clan_event_claim_rewards", {{"event_ident", "quest"}});
    EXPECT_TRUE(quest("events").is_object());
    EXPECT_EQ(numberAt(quest("events"), "value"), 0);
}

} // namespace tw::standin
