/*
 * Plays the life of a clan through commands: rights and ranks, leaving and joining, founding, card
 * requests, wars and the payday. A test starts as the veteran, who leads a clan, or as the
 * newcomer, who has none, then sends commands and reads the player document or the events in the
 * answer. What the crew and other clans do takes time, so those tests advance the clock by the
 * seconds needed and look again. Questions about other clans go to the UserInfo service, and those
 * about talk to the Chat service.
 */
#include "RulesTest.h"

#include "standin/features/Rewards.h"
#include <map>

namespace tw::standin {
namespace {

// The veteran leads clan 302: 2004 is first mate, 2005 officer, 2006 and 2008 deckhands.
class ClansTest : public RulesTest {
protected:
    // Changes the rank of the player alone; the rest of the crew keeps its ranks, so each rank is
    // tried against the same members.
    void startInClanAs(const std::string& rank) {
        startAs("veteran");
        arrange([&](Call& call) { call.set("clan.members." + call.userId() + ".rank", rank); });
    }

    std::string rankOf(const std::string& userId) {
        return valueAt(player("clan.members"), userId + ".rank").get<std::string>();
    }

    // Gives the ids of the clans on the page; anything else about a clan has to be asked for with
    // get_clan_data.
    Json searchPage(Json arguments) {
        const Json events = send("clan_search", std::move(arguments), Service::UserInfo);
        return valueAt(events.front(), "clan_search.result");
    }
};

TEST_F(ClansTest, EachRankMaySendOnlyWhatItsRightsAllow) {
    // An empty refusal means that the command is accepted.
    struct Case {
        const char* rank;
        const char* command;
        Json arguments;
        const char* refusal;
    };
    // The leader's refusals come from other rules than rights: 2004 already holds the one place of
    // first mate, so 2005 cannot be promoted to it, and 1001 is the player. For 2006, a deckhand,
    // the same promotion goes through.
    const std::vector<Case> cases{
        {"clan_member", "clan_kick", {{"target_id", "2008"}}, "no_rights"},
        {"clan_member", "clan_promote", {{"target_id", "2008"}}, "no_rights"},
        {"clan_member", "clan_invite", {{"target_id", "7001"}}, "no_rights"},
        {"clan_member", "clan_apply_request", {{"request_id", "12"}}, "no_rights"},
        {"clan_member", "clan_get_candidates", {}, "no_rights"},
        {"clan_officer", "clan_kick", {{"target_id", "2008"}}, "no_rights"},
        {"clan_officer", "clan_invite", {{"target_id", "7001"}}, ""},
        {"clan_officer", "clan_apply_request", {{"request_id", "12"}}, ""},
        {"clan_first_assistant", "clan_change_leader", {{"target_id", "2005"}}, "no_rights"},
        {"clan_first_assistant", "clan_promote", {{"target_id", "2005"}}, "no_rights"},
        {"clan_first_assistant", "clan_reduce", {{"target_id", "2005"}}, ""},
        {"clan_first_assistant", "clan_kick", {{"target_id", "2005"}}, ""},
        {"clan_first_assistant", "clan_stash_edit_settings", {}, "no_rights"},
        {"clan_leader", "clan_promote", {{"target_id", "2005"}}, "first_assistant_limit"},
        {"clan_leader", "clan_promote", {{"target_id", "2006"}}, ""},
        {"clan_leader", "clan_kick", {{"target_id", "1001"}}, "not_yourself"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.rank) + " " + each.command);
        // Starts over for each case, because the accepted commands change the clan: 2005 is kicked
        // in one case and must be back as an officer for a later one.
        startInClanAs(each.rank);
        EXPECT_EQ(refusalOf(each.command, each.arguments), each.refusal);
    }
}

TEST_F(ClansTest, RanksMoveOneStepAndTheLeadIsHandedOver) {
    startAs("veteran");
    send("clan_promote", {{"target_id", "2006"}});
    EXPECT_EQ(rankOf("2006"), "clan_officer");
    // This also empties the first mate's place, which the veteran takes when handing over the
    // lead.
    send("clan_reduce", {{"target_id", "2004"}});
    EXPECT_EQ(rankOf("2004"), "clan_officer");
    // The lead is no single step: 2005 goes straight from officer to leader, and the old leader
    // becomes first mate.
    send("clan_change_leader", {{"target_id", "2005"}});
    EXPECT_EQ(rankOf("2005"), "clan_leader");
    EXPECT_EQ(rankOf("1001"), "clan_first_assistant");
    // A first mate may kick an officer, as the cases above show, but 2005 is the leader now.
    EXPECT_EQ(refusalOf("clan_kick", {{"target_id", "2005"}}), "no_rights");
}

TEST_F(ClansTest, LeavingKeepsAnEmptyClanWithItsInfoAndTheClanSailsOnUnderItsHeir) {
    startAs("veteran");
    const Json events = send("clan_leave");
    // The whole clan is replaced at once. The id becomes empty, yet info must remain an object and
    // not turn into null.
    const Json& clan = valueAt(diffOf(events.front()), "=clan");
    EXPECT_EQ(clan["id"], "");
    EXPECT_TRUE(clan["info"].is_object());
    // The player's own document no longer holds clan 302, so its crew is asked for by id. The
    // first mate, 2004, is the heir.
    const Json data = send("get_clan_data", {{"clan_ids", Json::array({"302"})}}, Service::UserInfo);
    const Json& members = valueAt(data.front(), "clan_users_info.302.=members");
    EXPECT_FALSE(members.contains("1001"));
    EXPECT_EQ(textAt(members, "2004.rank"), "clan_leader");

    // This clan takes the player at once, without a request that has to be answered, and at the
    // lowest rank.
    send("clan_join", {{"clan_id", "304"}});
    EXPECT_EQ(player("clan.id"), "304");
    EXPECT_EQ(rankOf("1001"), "clan_member");
}

// The chat follows the clan: leaving takes the clan's room away at once, and a clan founded after brings a room of its
// own, with none of the old crew's talk in it.
TEST_F(ClansTest, LeavingTakesTheClansRoomAwayAndAFoundedClanBringsAQuietOne) {
    startAs("veteran");
    arrange([](Call& call) { call.set("wealth.gold", 20000); });
    // Gathers the room changes from all "meta" events of an answer into one object. A room that is
    // taken away stands there with a minus before its id.
    const auto roomsChanged = [](const Json& events) {
        Json rooms = Json::object();
        for (const Json& event : events) {
            if (textAt(event, "name") == "meta")
                rooms.update(valueAt(event, "meta.rooms"));
        }
        return rooms;
    };
    // Returns the first part of what the room's history holds. It can only be used for a room the
    // player is in, as the server refuses the others.
    const auto history = [&](const std::string& room) {
        const Json events = send("get_history", {{"room_id", room}, {"chunk_id", 1}}, Service::Chat);
        return valueAt(events.front(), "rooms." + room + ".history").front();
    };
    EXPECT_FALSE(history("clan_302").empty());

    const Json left = roomsChanged(send("clan_leave"));
    EXPECT_TRUE(left.contains("-clan_302")) << left.dump();
    // The removal is more than a message to the client: the server no longer answers for the room
    // either.
    EXPECT_EQ(refusalOf("get_history", {{"room_id", "clan_302"}, {"chunk_id", 1}}, Service::Chat), "unknown_room");

    Json founding = Json::object();
    founding["args"] = Json{{"name", "Sea Dogs"}, {"type", "tpublic"}, {"avatar", "shield;navy;anchor;brass"},
                            {"region", "WW"},     {"min_rating", 0},   {"min_power", 0}};
    const Json founded = roomsChanged(send("clan_create", founding));
    // The server picks the id of the new clan, so the name of its room can be built only after the
    // founding.
    const std::string room = "clan_" + textAt(player(), "clan.id");
    ASSERT_TRUE(founded.contains(room)) << founded.dump();
    EXPECT_EQ(textAt(founded, room + ".type"), "clan");
    EXPECT_TRUE(history(room).empty()) << "the old crew's talk came along";
    // Exactly one clan room may come with the founding, so the old one must not be announced again
    // beside it.
    int clanRooms = 0;
    for (const auto& [id, meta] : founded.items())
        clanRooms += textAt(meta, "type") == "clan" ? 1 : 0;
    EXPECT_EQ(clanRooms, 1);
}

TEST_F(ClansTest, SearchPagesHoldFiftyClansAndFiltersNarrowThem) {
    startAs("newcomer");
    const Json first = searchPage({{"page", 1}, {"rating", 0}, {"size", 0}, {"region", nullptr}, {"available", 0}});
    const Json second = searchPage({{"page", 2}, {"rating", 0}, {"size", 0}, {"region", nullptr}, {"available", 0}});
    // A full first page and a shorter, non-empty second one: the search finds between 51 and 99
    // clans when nothing is filtered out.
    EXPECT_EQ(first.size(), 50u);
    EXPECT_GT(second.size(), 0u);
    EXPECT_LT(second.size(), 50u);
    EXPECT_NE(first.front(), second.front());

    // The page holds ids only, so the region of each clan found is looked up separately.
    for (const Json& id : searchPage({{"page", 1}, {"rating", 0}, {"size", 0}, {"region", "ES"}, {"available", 0}})) {
        const Json data = send("get_clan_data", {{"clan_ids", Json::array({id})}}, Service::UserInfo);
        EXPECT_EQ(textAt(data.front(), "clan_users_info." + id.get<std::string>() + ".region"), "ES");
    }
}

TEST_F(ClansTest, AFoundedClanCostsItsPriceAndATakenNameIsAnErrorThatCostsNothing) {
    startAs("newcomer");
    arrange([](Call& call) { call.set("wealth.gold", 20000); });
    // Under "args", as the client sends them: the command's own name stands beside them.
    const auto founding = [](const char* name, const char* avatar) {
        Json request = Json::object();
        request["args"] = Json{{"name", name},   {"type", "tpublic"}, {"avatar", avatar},
                               {"region", "WW"}, {"min_rating", 0},   {"min_power", 0}};
        return request;
    };
    // The price appears in the document only for the founding window to read; this command takes
    // no gold, as the 20000 below show.
    send("clan_create_prepare");
    EXPECT_TRUE(player("service_clan.clan_create_price").is_array());

    // The two failures take different ways. A taken name is an accepted command whose result says
    // "error", while an avatar with two parts instead of four is refused outright. Neither costs
    // gold.
    send("clan_create", founding("Red Ledger", "shield;navy;anchor;brass"));
    EXPECT_EQ(textAt(player(), "service_clan.result.status"), "error");
    EXPECT_EQ(refusalOf("clan_create", founding("Sea Dogs", "shield;navy")), "bad_avatar");
    EXPECT_EQ(number("wealth.gold"), 20000);
    EXPECT_EQ(player("clan.id"), "");

    send("clan_create", founding("Sea Dogs", "shield;navy;anchor;brass"));
    // The price is 5000, taken once although this is the third attempt.
    EXPECT_EQ(number("wealth.gold"), 15000);
    EXPECT_EQ(textAt(player(), "clan.info.avatar"), "shield;navy;anchor;brass");
    EXPECT_EQ(textAt(player(), "clan.members.1001.rank"), "clan_leader");
}

TEST_F(ClansTest, ACardRequestIsFilledByTheCrewAndAGivenCardCarriesTheRequestWithIt) {
    startAs("veteran");
    // Request 100 is the player's own. A second one straight after it falls under the cooldown,
    // even for the same hero.
    send("clan_init_hero_request", {{"hero_id", "bram"}});
    EXPECT_EQ(refusalOf("clan_init_hero_request", {{"hero_id", "bram"}}), "cooldown");
    const std::int64_t cards = number("heroes.by_id.bram.exp");
    // Within a minute the crew fills the request. It leaves the open requests, is kept among the
    // finalized ones with its count of 20, and the hero's exp, which holds the cards, rises by the
    // same 20.
    advance(60);
    EXPECT_TRUE(player("clan.requests.100").is_null());
    EXPECT_EQ(number("clan.requests_finalize.100.count"), 20);
    EXPECT_EQ(number("heroes.by_id.bram.exp"), cards + 20);

    // Two cards in hand, so that giving one away leaves 1.
    arrange([](Call& call) { call.set("heroes.by_id.pip.exp", 2); });
    const Json events = send("clan_donate_hero", {{"request_id", "11"}, {"count", 1}});
    // The diff must carry the request as a whole, with its id and hero, and not just the count
    // that changed.
    const Json& request = valueAt(diffOf(events.front()), "clan.requests.11");
    EXPECT_EQ(request["id"], "11");
    EXPECT_EQ(numberAt(request, "data.count"), 4);
    EXPECT_EQ(textAt(request, "data.hero"), "pip");
    EXPECT_EQ(textAt(events.back(), "name"), "defenders_update");
    EXPECT_EQ(number("heroes.by_id.pip.exp"), 1);
}

// A war's rating moves both clans: what the winner takes, the loser gives up.
TEST_F(ClansTest, AWarsRatingMovesTheLoserDownAsMuchAsTheWinnerUp) {
    startAs("veteran");
    // Maps each clan's id to its rating. A later event overwrites an earlier one, so the last
    // rating in the answer is the one kept.
    const auto ratingsOf = [](const Json& events) {
        std::map<std::string, std::int64_t> ratings;
        for (const Json& event : events) {
            if (textAt(event, "name") != "clan_division_info")
                continue;
            for (const auto& [id, clan] : valueAt(event, "=divisions.1.clans").items())
                ratings[id] = numberAt(clan, "sum_rating");
        }
        return ratings;
    };
    const std::int64_t preparation = 600;
    // The answer to the declaration already lists the ratings, which gives the starting values.
    // The clock then runs through the preparation and, in a second step, through the 1800 seconds
    // of battle.
    const auto before = ratingsOf(send("clan_init_war", {{"clan_id", "304"}, {"time", preparation}}));
    advance(preparation);
    const auto after = ratingsOf(advance(1800));
    ASSERT_TRUE(before.contains("304") && after.contains("304") && after.contains("302"));
    // Either side may win, so the difference can be negative. If 304 ends 12 higher, 302 must end
    // 12 lower, and the other way round.
    const std::int64_t taken = after.at("304") - before.at("304");
    EXPECT_NE(taken, 0);
    EXPECT_EQ(after.at("302"), before.at("302") - taken);
}

// The league's war rows carry the end of the war's phase, from which the league counts its times.
TEST_F(ClansTest, TheDivisionsWarRowsCarryTheEndOfTheWarsPhase) {
    startAs("veteran");
    // Returns the clan's war row from the last division event of the answer, or null if there was
    // no such event.
    const auto warOf = [](const Json& events, const std::string& clanId) {
        Json war;
        for (const Json& event : events) {
            if (textAt(event, "name") == "clan_division_info")
                war = valueAt(event, "=divisions.1.clans." + clanId + ".war");
        }
        return war;
    };
    const std::int64_t preparation = 600;
    const Json declared = send("clan_init_war", {{"clan_id", "304"}, {"time", preparation}});
    // The clan that was challenged defends, and each row names the opponent as its target. While
    // the war is prepared, ended_at is the end of the preparation and not of the war.
    EXPECT_EQ(warOf(declared, "304"), Json({{"target", "302"},
                                            {"side", "defenders"},
                                            {"status", "prepared"},
                                            {"ended_at", kStartTime + preparation}}));

    const Json fought = advance(preparation);
    const std::int64_t duration = 1800;
    // With the battle under way the end moves on by its length, to 600 + 1800 = 2400 seconds after
    // the start.
    EXPECT_EQ(warOf(fought, "302"), Json({{"target", "304"},
                                          {"side", "attackers"},
                                          {"status", "battle"},
                                          {"ended_at", kStartTime + preparation + duration}}));
}

TEST_F(ClansTest, APrivateClanTakesARequestLaterAndMarksItAppliedOnlyOnceThePlayerIsAboard) {
    startAs("veteran");
    // Writing an empty clan takes the veteran out of it without clan_leave. The id is empty but
    // the other parts are still objects, so the join below begins like that of a player between
    // clans.
    arrange([](Call& call) {
        call.set("clan",
                 {{"id", ""}, {"info", Json::object()}, {"members", Json::object()}, {"invites", Json::object()}});
        call.set("rating.player", 1500);
    });
    send("clan_join", {{"clan_id", "301"}});
    EXPECT_EQ(player("clan.join_request_history.301.status"), "open");
    // The request stays open for the first minute, and the answer comes at some point in the 30
    // seconds after it.
    EXPECT_TRUE(advance(60).empty());

    const Json answer = advance(30);
    EXPECT_EQ(player("clan.id"), "301");
    EXPECT_EQ(player("clan.join_request_history.301.status"), "apply");
    std::vector<std::string> names;
    for (const Json& event : answer)
        names.push_back(textAt(event, "name"));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "clan_join_request_answered") << "aboard first";
    // names has one entry for each event, so a position in it is also the index of that event in
    // the answer. The mark "apply" must come after the event that takes the player aboard.
    const auto applied = std::ranges::find(names, "clan_join_request_history_update");
    ASSERT_NE(applied, names.end());
    EXPECT_EQ(valueAt(diffOf(answer.at(applied - names.begin())), "clan.join_request_history.301.status"), "apply");
}

TEST_F(ClansTest, APlayerWithoutAClanIsInvitedOnceOnReachingTheLevelAtWhichClansTakeNotice) {
    startAs("newcomer");
    // Until clan.invites is an object, it counts as no invitations.
    const auto invitations = [&] { return player("clan.invites").is_object() ? player("clan.invites").size() : 0U; };
    // The levels are earned through granted experience and not written directly, so the invitation
    // has to come from the levelling itself. None is expected below 10 and one from then on; going
    // on to 12 shows that further levels bring no second.
    while (number("level") < 12) {
        EXPECT_EQ(invitations(), number("level") < 10 ? 0U : 1U) << "at level " << number("level");
        arrange([](Call& call) { grant(call, Json::parse(R"([["exp", 500]])")); });
    }
    ASSERT_EQ(invitations(), 1U);
    // The test does not fix which clan invites, so the id is taken from the key of the one
    // invitation.
    const std::string clanId = player("clan.invites").begin().key();
    EXPECT_EQ(player("clan.invites." + clanId + ".status"), "open");
    send("clan_invite_apply", {{"clan_id", clanId}});
    EXPECT_EQ(player("clan.id"), clanId);
}

// The clock starts on a Friday at 08:00; the catalogue pays on Mondays, Wednesdays and Fridays at 18:00.
TEST_F(ClansTest, ThePaydayGivesEachRankItsShareInEqualPartsAndThePlayersWaitsUntilClaimed) {
    startAs("veteran");
    // From 08:00 to 18:00 is ten hours; one second before that nothing has been paid.
    EXPECT_TRUE(advance(10 * 3600 - 1).empty());
    advance(1);
    // Of 3,600: the leader's 6 % alone, the first mate's 4 %, the officer's 10 %, and the two deckhands' 30 %.
    EXPECT_EQ(player("clan.stash.salary"), Json::parse(R"([["clan_points", 216]])"));
    // The shares come to 216 + 144 + 360 + 1080 = 1800, half of the stash. The player's 216 have
    // left it already, although they are not yet claimed.
    EXPECT_EQ(number("clan.stash.value"), 3600 - 216 - 144 - 360 - 1080);

    // Three days after Friday 18:00 is Monday 18:00, exactly the next payday. It pays 6 % of the
    // 1800 that were left, which is 108, and 216 + 108 = 324.
    advance(3 * 24 * 3600);
    EXPECT_EQ(player("clan.stash.salary"), Json::parse(R"([["clan_points", 324]])")) << "Monday's adds to Friday's";
    const std::int64_t before = number("wealth.clan_points");
    // Claiming pays out both paydays at once and empties the salary, so a second claim has nothing
    // to take.
    send("clan_stash_claim_salary");
    EXPECT_EQ(number("wealth.clan_points"), before + 324);
    EXPECT_EQ(refusalOf("clan_stash_claim_salary"), "no_salary");
}

} // namespace
} // namespace tw::standin
