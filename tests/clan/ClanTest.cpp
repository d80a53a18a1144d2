/*
 * Drives the clan models from both ends, by changing the player's document and by answering the
 * commands they send, and checks the events, rows and requests that follow. A test first
 * subscribes, then changes the document or calls a model, then lets the fake server answer, and
 * last takes what was heard. The order matters, since a listener added late misses the event and
 * an answer needs a request already sent. The fixture supplies a clan of three and the shortcuts
 * for server data; a second fixture builds on it for hero requests and collects their announced
 * records. The last test needs no game and works on a list's data source alone.
 */
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/IClanModel.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/IPlayersSearchModel.h"
#include "game/clan/catalogue/ClanImages.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/clan/events/ClanEventLibrary.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/clan/log/IClanLogModel.h"
#include "game/clan/requests/IRequestHeroModel.h"
#include "game/clan/stash/IClanStashModel.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/clan/widgets/SearchDataSource.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/chat/Message.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/server/ServerType.h"
#include "game/server/requests/ClanRequests.h"
#include "support/game/ObservedModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture starts without a clan, and several tests use that state before they join one.
class Clan : public ObservedModelTest {
protected:
    // The player is member 1001 and takes the given rank; 2 stays an officer and 3 a plain member.
    // As an officer the player is therefore one of two, which matters where a share is split or a
    // rank is counted. Calling it again in one test changes only the player's rank, as the other
    // values are the same.
    void joinAs(const std::string& rank) {
        change("{'clan': {'id': '7', 'info': {'name': 'Gulls', 'league': 'driftwood'}, 'members': {'1001': {'rank': '" +
               rank + "'}, '2': {'rank': 'clan_officer'}, '3': {'rank': 'clan_member'}}}}");
    }

    // The wait comes first because the library gathers the ids it is asked for before it sends
    // them; answered earlier, there would be no request to answer. Ids left out of the answer
    // stand for dissolved clans.
    void answerClans(const std::string& clans) {
        advance(100);
        server().answer("get_clan_data", "{}", "{'clan_users_info': " + clans + "}");
    }

    // The library is fetched first, though its result is not used, so that it exists and listens
    // when the users arrive. They come as a push, so no request has to be open.
    void cacheUsers(const std::string& users) {
        service<IUsersLibrary>();
        server().push("get_user_info", "{}", "{'users_info': " + users + "}", ServerType::UserInfo);
    }

    Ptr<IClanModel> model() { return service<IClanModel>(); }
};

TEST_F(Clan, ChangesOfTheDocumentBecomeEvents) {
    note(model()->onPlayerClanUpdate, "info");
    note(model()->onClanMemebersUpdate, "members");
    note(model()->onClanDestroed, "destroyed");
    note(model()->onClanInvitesUpdate, "invitations");
    note(model()->onClanRequestLogUpdate, "asked");

    joinAs("clan_leader");
    EXPECT_THAT(takeHeard(), ElementsAre("info", "members"));
    // A plus sign adds to a list and an equals sign replaces a value whole, while a plain key is
    // merged. Both ways of writing a history entry are announced, one event for each clan id.
    change("{'clan': {'+invites_log': [{'user_id': '9'}], 'join_request_history': {'=c1': {}, 'c2': {}}}}");
    EXPECT_THAT(takeHeard(), ElementsAre("invitations", "asked c1", "asked c2"));
    // An empty member list means the player is no longer in the clan, so the loss is told after
    // the ordinary change of members.
    change("{'clan': {'=members': {}}}");
    EXPECT_THAT(takeHeard(), ElementsAre("members", "destroyed"));
}

// A load that has nobody to fetch must still end, or the window that waits for it spins for ever.
TEST_F(Clan, LoadsEndAtOnceForNobodyAndForThePlayerAndLaterForTheOthers) {
    joinAs("clan_leader");
    note(model()->onUsersInfoLoad, "users");
    note(model()->onClansInfoLoad, "clans");
    // The clan has no requests and the player no invitations here, so neither call has an id to
    // fetch.
    model()->loadRequestsInfo();
    model()->getMyInvites();
    EXPECT_THAT(takeHeard(), ElementsAre("users", "clans"));

    // The load covers 1001, 2 and 3. The player's data is at hand and gives the first event; the
    // other two arrive in one push and give one event together, not one each.
    model()->loadClanMembers(ClanGOHelper::playerClan()->members);
    EXPECT_THAT(takeHeard(), ElementsAre("users")) << "the player's own entry";
    cacheUsers("{'2': {'name': 'Gull'}, '3': {'name': 'Tern'}}");
    EXPECT_THAT(takeHeard(), ElementsAre("users"));

    noteBus("user_profile_change");
    // An empty change carries no user and must stay silent; the next one, with user 5, reaches
    // both the model's listeners and the bus.
    change("{'users_info': {}}");
    EXPECT_THAT(takeHeard(), IsEmpty());
    change("{'users_info': {'5': {'name': 'Skua'}}}");
    EXPECT_THAT(takeHeard(), ElementsAre("users", "user_profile_change"));
}

TEST_F(Clan, RefusalsAreNotReportedAsSuccess) {
    joinAs("clan_leader");
    note(model()->onInviteCandidate, "invited");
    note(model()->onInviteCandidateFailed, "not invited");
    note(model()->onClanDestroed, "destroyed");
    note(model()->onClanChangeFailed, "failed");

    // Each call is answered before the next is made, so the answers pair up with their calls. The
    // refused dissolution adds nothing to the list: neither \"destroyed\" nor \"failed\" is heard
    // for it.
    model()->inviteUser("8");
    server().refuse("clan_invite", "clan_full");
    model()->inviteUser("9");
    server().answer("clan_invite");
    model()->clanDestroy();
    server().refuse("clan_destroy", "on_war");
    model()->changeName("Terns");
    // The command itself succeeds here and the refusal sits in the result's body, so the model has
    // to read the status and not only whether an answer came.
    server().answer("clan_change_clan_name", "{'service_clan.result': {'status': 'error', 'error': 'taken'}}");
    EXPECT_THAT(takeHeard(), ElementsAre("not invited 8", "invited 9", "failed taken"));

    server().clearRequests();
    // One method serves both ways out: the player's own id, 1001, sends clan_leave and another
    // member's id sends clan_kick.
    model()->leaveClan("1001");
    model()->leaveClan("2");
    EXPECT_THAT(server().commands(), ElementsAre("clan_leave", "clan_kick"));
}

TEST_F(Clan, EachOperationSendsItsCommandToItsServer) {
    joinAs("clan_leader");
    // The two limits are given as text, as typed into a field. They go out as numbers: \"150\"
    // becomes 150 and the empty power becomes 0.
    const ClanCreateParams params("Gulls", ClanType::tprivate, "shield;navy;anchor;brass", "RU", "150", "");
    struct Case {
        std::function<void()> operation;
        std::string command;
        std::string args;
        // Most commands go to the game server, so a case names its server only when it is the
        // other one.
        ServerType server = ServerType::Game;
    };
    // The arguments are compared as text, so the order of the keys counts as well as their values.
    // The search row shows that the call's order differs from the request's: the name comes before
    // the availability in the call and after it in the request.
    const List<Case> cases{
        {[&] { model()->changeRank("2", true); }, "clan_promote", R"({"target_id":"2"})"},
        {[&] { model()->changeRank("2", false); }, "clan_reduce", R"({"target_id":"2"})"},
        {[&] { model()->changeClanLead("2"); }, "clan_change_leader", R"({"target_id":"2"})"},
        {[&] { model()->inviteUser("9"); }, "clan_invite", R"({"target_id":"9"})"},
        {[&] { model()->applyRequest("r1"); }, "clan_apply_request", R"({"request_id":"r1"})"},
        {[&] { model()->rejectRequest("r1"); }, "clan_reject_request", R"({"request_id":"r1"})"},
        {[&] { model()->applyInvite("8"); }, "clan_invite_apply", R"({"clan_id":"8"})"},
        {[&] { model()->rejectInvite("8"); }, "clan_invite_reject", R"({"clan_id":"8"})"},
        {[&] { model()->clanJoin("8"); }, "clan_join", R"({"clan_id":"8"})"},
        {[&] { model()->changeName("Terns"); }, "clan_change_clan_name", R"({"new_name":"Terns"})"},
        {[&] { model()->clanEdit(params); }, "clan_edit_settings",
         R"({"name":"Gulls","type":"tprivate","avatar":"shield;navy;anchor;brass","region":"RU","min_rating":150,)"
         R"("min_power":0})"},
        {[&] { model()->clansSearch(100, 30, "RU", 2, "sea", 1); }, "clan_search",
         R"({"rating":100,"size":30,"region":"RU","page":2,"available":1,"clan_name":"sea"})", ServerType::UserInfo},
        {[&] { model()->getClanProfile("42"); }, "clan_get_profile", R"({"clan_ids":["42"]})", ServerType::UserInfo},
    };
    for (const Case& sent : cases) {
        // Without this the list of commands would still hold those of the earlier cases, and the
        // check for exactly one command would fail from the second case on.
        server().clearRequests();
        sent.operation();
        ASSERT_THAT(server().commands(), ElementsAre(sent.command));
        const Json request = server().lastRequest();
        EXPECT_EQ(request["args"].dump(), sent.args) << sent.command;
        EXPECT_EQ(request["serverType"].asInt(), static_cast<int>(sent.server)) << sent.command;
    }
}

TEST_F(Clan, AFoundingIsCheckedForBadWordsAndItsOutcomeTold) {
    note(model()->onClanChangeFailed, "failed");
    const auto named = [](const std::string& name) {
        return ClanCreateParams(name, ClanType::tpublic, "", "WW", "", "");
    };
    // The name is checked before anything is sent, so the failure is heard with no answer from the
    // server and the list of commands stays empty.
    model()->clanCreate(named("Bastards of the Bay"));
    EXPECT_THAT(takeHeard(), ElementsAre("failed dialog/message/description/bad_words_found"));
    EXPECT_THAT(server().commands(), IsEmpty());

    model()->clanCreate(named("Gulls"));
    // The accepted founding also carries a message, yet adds nothing to the failures heard below:
    // the status decides, not the presence of a message. In the refused one \"taken\" is reported
    // and the \"x\" under \"error\" is not.
    server().answer("clan_create", "{'service_clan.result': {'status': 'ok', 'message': 'founded'}}");
    model()->clanCreate(named("Gulls"));
    server().answer("clan_create", "{'service_clan.result': {'status': 'error', 'message': 'taken', 'error': 'x'}}");
    EXPECT_THAT(takeHeard(), ElementsAre("failed taken")) << "a founding tells its failure under \"message\"";
    model()->clanCreate(named("Gulls"));
    // An answer without a result is neither a success nor a refusal; it is logged as an error.
    server().answer("clan_create");
    expectError("create clan result empty");
}

TEST_F(Clan, ASearchGivesEachClansJoinStateAndSkipsADissolvedOne) {
    // The player has a rating of 100, an empty clan id, which counts as no clan, and two earlier
    // join requests. These decide the states of clans 2 and 3 below.
    change("{'rating.player': 100, 'clan': {'id': '', 'join_request_history': "
           "{'2': {'status': 'reject'}, '3': {'status': 'open'}}}}");
    const auto rows = latest(model()->onClanLadderReceived);
    model()->clansSearch(100, 20, "WW", 0, {}, 0);
    // The search returns only ids; the rows need a second request for the clans' data. Id 99 gets
    // no data there and so has no row, which leaves six rows for seven ids.
    server().answer("clan_search", "{}", "{'clan_search.result': [1, 2, 3, 4, 5, 6, 99]}");
    // Several clans meet more than one bar, which fixes the order of the checks. Clan 3 is at war
    // but shows the cooldown, so the open request is judged before the war. Clan 6 asks for too
    // much power but shows the war, so the war is judged before the limits. Clan 5 fails both
    // limits and gets the joint reason, while clan 4, asking for 101 against 100, fails on rating
    // alone.
    answerClans("{'1': {}, '2': {'type': 'tprivate'}, '3': {'type': 'tprivate', 'on_war': true},"
                " '4': {'min_rating': 101}, '5': {'min_rating': 101, 'min_power': 1},"
                " '6': {'min_power': 1, 'on_war': true}}");

    using enum JoinReason;
    EXPECT_THAT(rows->map([](const auto& row) { return row->joinState; }),
                ElementsAre(canjoin, reject, cooldown, ratingfailed, ratingpowerfailed, clanInWar));
}

// The users cache answers at once for the player himself; the page must wait for the others.
TEST_F(Clan, AFoundPageIsReportedOnceAndWholeEvenWithThePlayerInIt) {
    const auto search = service<IPlayersSearchModel>();
    note(search->onSearchFailed, "failed");
    const auto found = latest(search->onSearchComplete);
    search->search(0, 0, 1, "", 1);
    // The page holds the player, 1001, whose data is at hand, and two users who must be fetched.
    // Reporting on the first arrival would give a page of one.
    server().answer("users_info_search", "{}", "{'users_info_search': {'result': [1001, 7, 8]}}");
    advance(100);
    EXPECT_THAT(*found, IsEmpty());
    cacheUsers("{'7': {'name': 'Gull'}, '8': {'name': 'Tern'}}");
    // The page keeps the order of the search's ids, whatever the order in which the users' data
    // came.
    EXPECT_THAT(found->map([](const auto& user) { return user->id; }), ElementsAre("1001", "7", "8"));

    search->search(0, 0, 2, "", 1);
    // An answer without a result list counts as a failed search; nobody has to be fetched for it.
    server().answer("users_info_search", "{}", "{'users_info_search': {'count': 0}}");
    EXPECT_THAT(takeHeard(), ElementsAre("failed"));
}

TEST_F(Clan, InAClanEveryFoundClanIsMarkedAsJoinedAndItsOwnIsKnown) {
    joinAs("clan_member");
    const auto rows = latest(model()->onClanLadderReceived);
    model()->clansSearch(0, 0, {}, 0, {}, 0);
    server().answer("clan_search", "{}", "{'clan_search.result': [7, 8]}");
    // The ids come as numbers while the document holds the player's clan as the text '7'; the two
    // must still match for the clan to be known as his own.
    answerClans("{'7': {'id': 7}, '8': {'id': 8, 'min_rating': 999}}");
    // Stops the test before the rows are indexed if the count is wrong.
    ASSERT_EQ(rows->count(), 2);
    EXPECT_TRUE((*rows)[0]->isPlayerClan);
    EXPECT_FALSE((*rows)[1]->isPlayerClan);
    // Clan 8 came without a size, so its row takes the general maximum.
    EXPECT_EQ((*rows)[1]->memberMaxSize, ClanGOHelper::maxClanSize());
    // Clan 8 asks for a rating of 999, yet shows onclan: membership is judged before the limits.
    EXPECT_TRUE(rows->all([](const auto& row) { return row->joinState == JoinReason::onclan; }));

    model()->clansSearch(0, 0, {}, 1, {}, 0);
    // An empty page is still reported, and at once, since there are no clans to load. Otherwise
    // the two rows of the search before would stay on show.
    server().answer("clan_search", "{}", "{'clan_search.result': []}");
    EXPECT_THAT(*rows, IsEmpty());
}

TEST_F(Clan, RequestsForClansGoOutTogetherAndSurviveALostConnection) {
    const auto library = service<IClansLibrary>();
    int answered = 0;
    // The two callers overlap in \"b\". The ids are gathered until the time is advanced and go out
    // in one request with \"b\" named once.
    library->getClans(Action<>([&answered] { ++answered; }), {"a", "b"});
    library->getClans(Action<>([&answered] { ++answered; }), {"b", "c"});
    advance(100);
    server().disconnect(ServerType::UserInfo);
    EXPECT_EQ(answered, 0);

    server().connect();
    settle();
    // Two requests in all: the one lost with the connection and the same one sent again after it
    // returns. Neither caller has to ask anew.
    ASSERT_EQ(server().requests("get_clan_data").count(), 2);
    EXPECT_THAT(server().lastRequest("get_clan_data").dump(), testing::HasSubstr(R"(["a","b","c"])"));
    // \"c\" is missing from the answer, and its caller is called back all the same. A dissolved
    // clan must not keep a caller waiting.
    answerClans("{'a': {}, 'b': {}}");
    EXPECT_EQ(answered, 2);
}

TEST_F(Clan, EveryArrivalOfAClanIsAnnouncedAndACachedOneIsAskedForAgain) {
    const auto library = service<IClansLibrary>();
    List<std::string> heard;
    // The same event carries one of two payloads: the clan's id after a load, or the record itself
    // after a profile. The listener tries the record first and notes which of them came.
    service<IEventDispatcher>()->addEventListener("clans_update", [&heard](const Payload& update) {
        const Ptr<GOClanInfo> clan = update.object<GOClanInfo>();
        heard.push_back(clan ? "record " + clan->name : update.as<std::string>());
    });
    library->getClans(Action<>(), {"a", "b"});
    answerClans("{'a': {'name': 'Gulls'}, 'b': {}}");
    settle();
    EXPECT_THAT(heard, ElementsAre("a", "b"));

    Ptr<GOClanInfo> received;
    // \"a\" is already cached, but the receiver is called only when the new request is answered,
    // so that it gets fresh data.
    library->getClans(IClansLibrary::ClanReceiver([&received](const Ptr<GOClanInfo>& clan) { received = clan; }),
                      {"a"});
    advance(100);
    EXPECT_EQ(server().requests("get_clan_data").count(), 2) << "the cache does not answer";
    EXPECT_FALSE(received);
    server().push("clan_get_profile", "{}", "{'clan_profile': {'a': {'name': 'Terns'}}}", ServerType::UserInfo);
    settle();
    EXPECT_THAT(heard, ElementsAre("a", "b", "record Terns"));
    EXPECT_FALSE(received) << "a profile completes no request";
    // The answer for \"a\" is empty, yet the record received is named Terns: the data is merged
    // into the cached record, which the profile had renamed, and does not wipe it.
    server().answer("get_clan_data", "{}", "{'clan_users_info': {'a': {}}}");
    ASSERT_TRUE(received);
    EXPECT_EQ(received->name, "Terns");
}

TEST_F(Clan, RowsAreOrderedAndInvitationsJudged) {
    joinAs("clan_leader");
    // Users 2 and 3 share a rating of 30 so that their order falls to the name: \"a\", who is 3,
    // comes before \"b\". The levels and the clan of the others feed the invitation checks.
    cacheUsers("{'2': {'name': 'b', 'rating': 30}, '3': {'name': 'a', 'rating': 30}, '5': {'level': 1},"
               " '6': {'level': 9}, '8': {'level': 9, 'clan': {'name': 'Terns'}}, '9': {'level': 9}}");
    change(
        "{'clan': {'invites_log': [{'user_id': '9', 'status': 'open'}], 'requests': {"
        "'r1': {'type': 'clan_join', 'status': 'apply', 'user_id': 5}, 'r2': {'type': 'clan_join', 'user_id': 6}}}}");

    const auto userOf = [](const auto& row) { return row->user->id; };
    EXPECT_THAT(model()->getLoadClanMembers(ClanGOHelper::playerClan()->members).map(userOf), ElementsAre("3", "2"));
    // Join requests and sent invitations share one list: r2 of user 6, the invitation of 9, and at
    // the end r1 of user 5, whose status is already 'apply'.
    EXPECT_THAT(model()->getMyClanRequests().map(userOf), ElementsAre("6", "9", "5"));

    using enum InviteReason;
    // User 4 is not in the cache and 8 already has a clan, so both give none. User 5 is only level
    // 1, 6 may be invited even with a join request of his own, and 9 has an open invitation.
    const List<std::string> users{"4", "5", "6", "8", "9"};
    EXPECT_THAT(users.map([&](const auto& id) { return model()->getInviteReason(id); }),
                ElementsAre(none, youngUser, canInvite, none, alreadyInvited));
}

TEST_F(Clan, RightsTagsAndPayoutTimes) {
    namespace Rights = ClanGOHelper::PlayerRights;
    // Checked before joining: without a clan there is no rank to grant the right.
    EXPECT_FALSE(Rights::canInviteToClan());
    joinAs("clan_officer");
    EXPECT_TRUE(Rights::canInviteToClan());
    EXPECT_FALSE(Rights::canStartWar());
    joinAs("clan_first_assistant");
    EXPECT_TRUE(Rights::canStartWar());
    EXPECT_FALSE(Rights::canChangeStash());
    // The player is the only first assistant, and one is enough to reach the limit.
    EXPECT_TRUE(ClanGOHelper::isPlayerClanFirstAssistantLimit());

    // The tag is measured in letters, not bytes. The first name has five letters, which take ten
    // bytes in UTF-8, and stays whole; the second has six, so it is cut to five and gets the dots.
    EXPECT_EQ(ClanGOHelper::getTagClanName("Чайки"), "[Чайки]");
    EXPECT_EQ(ClanGOHelper::getTagClanName("Gulls!"), "[Gulls...]");
    // From Monday at 19:00 the next payout is on Wednesday the 3rd at 18:00.
    const DateTime mondayEvening(2024, 1, 1, 19);
    EXPECT_EQ(ClanGOHelper::getCurrentStashByTime(mondayEvening), DateTime(2024, 1, 3, 18));
}

TEST_F(Clan, EachRankHoldsItsRightsAndNoMore) {
    namespace R = ClanGOHelper::PlayerRights;
    // The order of this table is the order of the names in the expected texts below. A right added
    // here joins the leader's expectation by itself, as that one is built from the table; for
    // another rank that holds it, the text must be extended.
    const List<std::pair<std::string, bool (*)()>> rights{
        {"kick", R::canRemoveAllButTheLeader},
        {"settings", R::canChangeClanSettings},
        {"stash", R::canChangeStash},
        {"toOfficer", R::canPromoteToOfficer},
        {"toAssistant", R::canPromoteToAssistant},
        {"toLeader", R::canPromoteToLeader},
        {"downToOfficer", R::canReduceToOfficer},
        {"downToMember", R::canReduceToMember},
        {"dissolve", R::canRemoveClan},
        {"invite", R::canInviteToClan},
        {"apply", R::canApplyRequest},
        {"boss", R::canStartBoss},
        {"war", R::canStartWar},
        {"pin", R::canPinnedMessage},
    };
    // Asks each right anew on every call, so the same lambda gives the list for whatever rank the
    // player has at that moment.
    const auto held = [&] {
        List<std::string> names;
        for (const auto& [name, right] : rights) {
            if (right()) {
                names.push_back(name);
            }
        }
        return text::join(names, " ");
    };
    // Outside a clan no right is held, and a plain member's list is empty too.
    EXPECT_EQ(held(), "");
    joinAs("clan_member");
    EXPECT_EQ(held(), "");
    joinAs("clan_officer");
    EXPECT_EQ(held(), "invite apply");
    joinAs("clan_first_assistant");
    // A first assistant holds kick, yet neither settings, stash nor dissolve, and can raise a
    // member to officer but not to his own rank.
    EXPECT_EQ(held(), "kick toOfficer downToMember invite apply boss war pin");
    joinAs("clan_leader");
    EXPECT_EQ(held(), text::join(rights.map([](const auto& right) { return right.first; }), " "));
}

TEST_F(Clan, TheCrewIsCountedByRankAndByWhoIsOnline) {
    model(); // which puts the player into the users cache when he joins
    EXPECT_TRUE(ClanGOHelper::playerClanCount().empty());
    EXPECT_EQ(ClanGOHelper::onlineUsersCount(), 0);
    joinAs("clan_leader");
    // The dotted key adds two officers to the members joinAs wrote. With member 2 that makes
    // three, which reaches the officers' limit; the count for first assistants is 0, so their
    // limit is not reached.
    change("{'clan.members': {'4': {'rank': 'clan_officer'}, '5': {'rank': 'clan_officer'}}}");
    const auto counts = ClanGOHelper::playerClanCount();
    EXPECT_EQ(format("{0} {1} {2} {3}", counts.get(ClanMemberRank::clan_leader),
                     counts.get(ClanMemberRank::clan_first_assistant), counts.get(ClanMemberRank::clan_officer),
                     counts.get(ClanMemberRank::clan_member)),
              "1 0 3 1");
    EXPECT_TRUE(ClanGOHelper::isPlayerClanOfficerLimit());
    EXPECT_FALSE(ClanGOHelper::isPlayerClanFirstAssistantLimit());

    // User 9 is online but not a member and is left out, and member 3 is offline. Members 4 and 5
    // have no data and do not count as online.
    cacheUsers("{'2': {'status': 'online'}, '3': {'status': 'offline'}, '9': {'status': 'online'}}");
    EXPECT_EQ(ClanGOHelper::onlineUsersCount(), 2) << "the player and one officer";

    // A finished war stays in the document and must not count. One that is only prepared already
    // does.
    change("{'clan.wars': {'w1': {'status': 'finish'}}}");
    EXPECT_FALSE(ClanGOHelper::isClanInWar());
    change("{'clan.wars': {'w2': {'status': 'prepared'}}}");
    EXPECT_TRUE(ClanGOHelper::isClanInWar());
}

TEST_F(Clan, EveryChoiceOfTheCatalogueHasItsPicture) {
    const auto helper = service<IClanHelper>();
    // Goes through the choices the model offers, not a fixed list, so a country or emblem added to
    // the catalogue without a picture fails here and is named in the message.
    for (const std::string& country : model()->clanCountries()) {
        EXPECT_TRUE(helper->getFlagSprite(country)) << country;
    }
    for (const auto& emblem : model()->clanEmblems()) {
        EXPECT_TRUE(helper->getEmblemSprite(emblem->id)) << emblem->id;
    }
    EXPECT_TRUE(helper->getBackgroundSprite("shield"));
    // An unknown id gives no sprite, which shows that the checks above can fail.
    EXPECT_FALSE(helper->getBackgroundSprite("unknown"));
    EXPECT_EQ(helper->getColor("navy"), Color::rgb(0x10232F));
}

// A league that gives no promotion zone, or -1, takes the section's; one whose zone holds no number, as a null does,
// has none. Absent and null are told apart on purpose.
TEST_F(Clan, ALeaguesPromotionZoneIsItsOwnTheSectionsOrNone) {
    // The file is written before the league model is asked for, so that the model finds this
    // catalogue.
    service<IWritableStorage>()->writeText(
        "clans.json", "{'league': {'default': 'reef', 'promotion': 2, 'size': 10, 'leagues': {'reef': {'next': 'a'},"
                      " 'a': {'next': 'b'}, 'b': {'promotion': -1, 'next': 'c'}, 'c': {'promotion': null, 'next': 'd'},"
                      " 'd': {'promotion': 3}}}}");
    const Ptr<ILeagueModel> league = service<ILeagueModel>();
    for (const auto& [id, promotion] : List<std::pair<std::string, int>>{{"a", 2}, {"b", 2}, {"c", 0}, {"d", 3}}) {
        // Each push moves the player into the next league, and the promotion is then asked of the
        // same model. So the result must follow the current league: b's -1 gives the section's 2,
        // c's null gives 0 and d keeps its own 3.
        server().push("clan_division_info", "{}", "{'meta': {'league': '" + id + "', 'division': 'x'}}");
        EXPECT_EQ(league->promotion(), promotion) << id;
    }
}

// The catalogue as the server may send it: dotted keys, a reward list, blocks left out and the events' own key.
TEST_F(Clan, TheCatalogueReadsItsBlocksAndTheNextPayout) {
    // Each part tests a form of its own: the price is a list of name and number pairs, the epic
    // limits sit under one dotted key, and the cooldowns are not there.
    service<IWritableStorage>()->writeText(
        "clans.json", "{'settings': {'size': 30, 'name_change_price': [['premium', 150]]}, 'events': {'dir': 'ev'},"
                      " 'hero_request.rarity.epic.limits': {'gold': 3}, 'stash': {'time': ['12:00:00', '20:00:00']},"
                      " 'league': {'promotion': 2, 'leagues': {'gold': {'demotion': 1, 'next': ''}}}}");
    const Ptr<ClanData> data = ClanGOHelper::playerClanData();
    EXPECT_EQ(data->settings->size, 30);
    ASSERT_TRUE(data->settings->name_change_price);
    EXPECT_EQ(data->settings->name_change_price->premium, 150);
    const Ptr<DivisionData> gold = data->league->leagues.at("gold");
    // A zone left out is kept as a marker, not as 0, because 0 would mean that the league has no
    // zone.
    EXPECT_EQ(gold->promotion, DivisionData::kInherited) << "left to the league's own zone";
    EXPECT_EQ(gold->demotion, 1);
    const CardRarity& rarities = *data->hero_request->rarity;
    EXPECT_EQ(CardRarityExtentions::getCardRarity(rarities, "epic")->limits.get("gold"), 3);
    // A rarity the file does not name gives null, so a caller has to check before reading its
    // limits.
    EXPECT_FALSE(CardRarityExtentions::getCardRarity(rarities, "debug"));
    // A block left out still gives an object with zeros, so its fields can be read without a
    // check.
    EXPECT_EQ(data->cooldowns->clan_hero_exp, 0);

    // At 13:30 the 12:00 payout is past and the one at 20:00 the same day is next. At 21:00 both
    // are past, and the given time itself is moved on by three days, to 21:00 on the 4th.
    const DateTime afternoon(2024, 1, 1, 13, 30);
    EXPECT_EQ(ClanGOHelper::getCurrentStashByTime(afternoon), DateTime(2024, 1, 1, 20));
    const DateTime night(2024, 1, 1, 21);
    EXPECT_EQ(ClanGOHelper::getCurrentStashByTime(night), night.addDays(3)) << "no payout is left today";
}

TEST_F(Clan, TheSalaryIsTheRanksShareUntilOneIsPending) {
    const auto stash = service<IClanStashModel>();
    EXPECT_EQ(stash->getMyStashReward(), 0);
    joinAs("clan_officer");
    change("{'clan.stash': {'value': 1001}}");
    // The rank's share of the stash is split among those who hold the rank, here the player and
    // member 2, and the fraction is dropped.
    EXPECT_EQ(stash->getMyStashReward(), 50);
    // The shares can be passed in; the third is the officers'. 0.3 of 1001 is 300.3, half of that
    // 150.15, and the result 150.
    EXPECT_EQ(stash->getMyStashReward(0, 0, 0.3f, 0), 150);
    // A salary already set aside is returned as it stands, whatever the stash and the shares would
    // give.
    change("{'clan.stash': {'salary': [['clan_points', 120]]}}");
    EXPECT_EQ(stash->getMyStashReward(), 120);
    // Emptying the pending salary brings the share back, now with the clan's own setting: 0.2 of
    // 1001 is 200.2, and half of it gives 100.
    change("{'clan.stash': {'=salary': [], 'settings.salary.clan_officer': 0.2}}");
    EXPECT_EQ(stash->getMyStashReward(), 100);

    int claims = 0;
    // Both claims pass the same kind of callback, so a count of 1 shows that the refused one did
    // not call back.
    stash->claimStash([&claims] { ++claims; });
    server().refuse("clan_stash_claim_salary", "nothing_to_claim");
    stash->claimStash([&claims] { ++claims; });
    server().answer("clan_stash_claim_salary");
    EXPECT_EQ(claims, 1);
}

TEST_F(Clan, TheLogIsNewestFirstAndLoadsDespiteADissolvedRival) {
    const auto log = service<IClanLogModel>();
    note(log->onClanLogUpdate, "log");
    note(log->onClansInfoLoad, "clans");
    // The entries stand oldest first and the two boss entries share their time and event. They
    // give one line, so four entries make three lines, and the later of the two, with rating 2, is
    // the one kept.
    change("{'clan.state.log': [{'type': 'promote', 'created_at': '1', 'data': {'user_id': 2, 'rank': 75}},"
           " {'type': 'war_finish', 'created_at': '2', 'data': {'rival_clan': 5, 'victory': 1}},"
           " {'type': 'boss', 'created_at': '3', 'data': {'event_ident': 'bell_warden', 'rating': 1}},"
           " {'type': 'boss', 'created_at': '3', 'data': {'event_ident': 'bell_warden', 'rating': 2}}]}");
    // The war entry names rival 5, whose data must be fetched. The empty answer says that it no
    // longer exists, and the load still ends with its event.
    log->loadClanLog();
    answerClans("{}");
    EXPECT_THAT(takeHeard(), ElementsAre("log", "clans"));

    const auto lines = log->getMyClanLog();
    ASSERT_EQ(lines.count(), 3);
    EXPECT_EQ(lines[0]->clanRating, 2);
    EXPECT_EQ(lines[0]->eventName, "The Bell Warden");
    // The line of the war is kept without its rival, so whoever draws it has to expect null here.
    EXPECT_FALSE(lines[1]->enemyClan);
    // The log gives the rank as the number 75, not by name as the members do; it is turned into
    // the same rank value.
    EXPECT_EQ(lines[2]->memberInfo->memberInfo->rank, ClanMemberRank::clan_first_assistant);
}

// An event is known by its file's name; its own table serves every league, else each league has its own.
TEST_F(Clan, TheEventCatalogueKeysByFileAndPicksTheLeaguesTable) {
    const auto storage = service<IWritableStorage>();
    // The catalogue names the folder the events are read from, and the update below comes after
    // all the files are written.
    storage->writeText("clans.json", "{'events': {'dir': 'ev'}}");
    // The ident differs from the file's name on purpose, to show which of them becomes the key.
    // The two own ranges against gold's single one let the counts below tell which table was used.
    storage->writeText("ev/tide_boss.json", "{'ident': 'other', 'type': 'boss', 'ranges': [[0, 0, 1, 2], [9, 0, 3, 4]],"
                                            " 'league_tiers': {'gold': {'ranges': [[0, 0, 5, 6]]}}}");
    storage->writeText("ev/reef_quest.json", "{'type': 2, 'league_tiers': {'gold': {'ranges': [[0, 0, 7, 8]]},"
                                             " 'iron': {'ranges': [[0, 0, 1, 1], [5, 0, 2, 2]]}}}");
    // A file cut off in the middle is reported and skipped; it must not keep the other two from
    // loading.
    storage->writeText("ev/torn.json", "{'type': ");
    const auto library = service<ISimpleLibrary<ClanEventTemplate>>();
    library->update();

    EXPECT_THAT(library->keys(), testing::UnorderedElementsAre("tide_boss", "reef_quest"));
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("Can't read data from file ev/torn.json")));
    const Ptr<ClanEventTemplate> boss = library->itemById("tide_boss");
    const Ptr<ClanEventTemplate> quest = library->itemById("reef_quest");
    EXPECT_EQ(boss->ident, "other");
    EXPECT_EQ(boss->type, ClanEventType::boss);
    // The quest file gives its type as the number 2 and the boss file as a word; both are read as
    // the same type.
    EXPECT_EQ(quest->type, ClanEventType::boss);
    EXPECT_EQ(boss->getCurrentRanges("gold").count(), 2) << "its own table wins over the league's";
    EXPECT_EQ(quest->getCurrentRanges("gold").count(), 1);
    EXPECT_EQ(quest->getCurrentRanges("iron").count(), 2);
}

TEST_F(Clan, AnEventGoesThroughItsStatesAndStages) {
    using State = ClanEventWrapper::ClanEventState;
    // Builds a new wrapper for each check, so that each one sees the document as it is after the
    // latest change.
    const auto quest = [] { return make<ClanEventWrapper>("quest"); };
    note(service<IClanEventsModel>()->onClanEventUpdate, "event");
    EXPECT_EQ(quest()->state(), State::not_available);
    joinAs("clan_member");
    EXPECT_EQ(quest()->state(), State::available);
    EXPECT_EQ(make<ClanEventWrapper>("bell_warden")->state(), State::not_available) << "its region is closed";

    change("{'clan.events.e1': {'ident': 'quest', 'value': 20, 'data': {'1001': {'diff': 5}, '2': {'diff': 15}},"
           " 'started_at': '2020-01-01 00:00:00', 'ended_at': '2020-01-01 01:00:00'}}");
    EXPECT_EQ(quest()->state(), State::activated);
    // The record has no id of its own and takes its key, e1. The finished one below carries the id
    // \"x\", which wins over its key e2.
    EXPECT_EQ(quest()->id, "e1");
    EXPECT_EQ(quest()->getStageGoal(), 50);
    EXPECT_EQ(quest()->getNextShareReward(), 83);
    EXPECT_EQ(quest()->getMyAdditionalReward(), 38);
    // The duration is the span between the record's two times, one hour, in seconds.
    EXPECT_EQ(quest()->getDuration(), 3600);

    // With both records present the lookup by type returns the finished one. Removing it brings
    // the running event back.
    change("{'clan.events_finished.e2': {'id': 'x', 'ident': 'quest', 'value': 999}}");
    EXPECT_EQ(ClanEventWrapper::getClanEventByType(ClanEventType::quest)->id, "x");
    EXPECT_EQ(quest()->getNextStageId(), 3);
    change("{'clan.events_finished': {'-e2': 1}}");
    EXPECT_EQ(quest()->state(), State::activated);
    // The events name the document's key, e2, and not the record's id \"x\". The removal is
    // announced just like the arrival, so a listener has to look up what is left.
    EXPECT_THAT(takeHeard(), ElementsAre("event e1", "event e2", "event e2"));
}

// Members are initialised before the constructor's body runs, so the request model already exists
// when the player joins and gets his heroes.
class HeroRequests : public Clan {
protected:
    HeroRequests() {
        joinAs("clan_member");
        // Pip has 2 cards to give. Bram has far more than his next level needs, which makes him a
        // hero who is due for a level.
        change("{'heroes.by_id': {'pip': {'id': 'pip', 'l': 5, 'exp': 2, 'status': 1},"
               " 'bram': {'id': 'bram', 'l': 1, 'exp': 9999, 'status': 1}}}");
        for (const std::string event : {"request_added", "request_refresh"}) {
            // Keeps the latest record announced under each id, so a record announced again
            // replaces the one before.
            service<IEventDispatcher>()->addEventListener(event, [this, event](const Payload& parameter) {
                const auto record = parameter.object<RequestMessage>();
                records.set(record->id, record);
                announced.push_back(event + " " + record->id);
            });
        }
    }

    // The doubled braces stand for single ones in the text; only the numbered ones are filled in.
    // Each request asks for 10 cards.
    void addRequest(const std::string& id, int userId, const std::string& hero) {
        change(format("{{'clan.requests.{0}': {{'user_id': {1}, 'data': {{'hero': '{2}', 'goal': 10}}}}}}", id, userId,
                      hero));
    }

    Ptr<IRequestHeroModel> requests = service<IRequestHeroModel>();
    StringMap<Ptr<RequestMessage>> records;
    List<std::string> announced;
};

TEST_F(HeroRequests, ARecordFollowsItsRequestFromStartToEnd) {
    addRequest("1", 2, "pip");
    // The pointer is kept over the next changes without another lookup, so the checks on it show
    // that the record is updated in place.
    const Ptr<RequestMessage> record = records.at("1");
    EXPECT_EQ(announced.back(), "request_added 1");
    EXPECT_EQ(record->cardsHave, 2);

    // The total and the givers' shares are separate values in the document. 2 and 3 add up to a
    // count of 5, of which the player's own part is 2.
    change("{'clan.requests.1.data': {'+count': 2, 'info.1001': 2}}");
    change("{'clan.requests.1.data': {'+count': 3, 'info.3': 3}}");
    EXPECT_EQ(record->count, 5);
    EXPECT_EQ(record->ownDonate, 2);
    // User 3 gave three cards against the player's two and comes first, though he gave later.
    EXPECT_EQ(requests->getMyDonators("1").front()->user->id, "3");

    change("{'clan.requests.1.status': 'apply'}");
    EXPECT_EQ(record->requestStatus, RequestStatus::apply);
    // A request taken out of the document is announced once more as added, now failed. The record
    // is therefore read from the map again and not through the earlier pointer.
    change("{'clan.requests': {'-1': 1}}");
    EXPECT_EQ(announced.back(), "request_added 1");
    EXPECT_EQ(records.at("1")->requestStatus, RequestStatus::fail);
}

TEST_F(HeroRequests, TheRulesOfGiving) {
    const auto statusOf = [&](const char* id) { return records.at(id)->donateStatus; };
    addRequest("1", 2, "pip");
    addRequest("2", 2, "bram");
    // The player does not have this hero at all, which gives the same status as one whose cards
    // are needed for his level.
    addRequest("3", 2, "nalu");
    EXPECT_EQ(statusOf("1"), DonateStatus::possible);
    EXPECT_EQ(statusOf("2"), DonateStatus::haventCard) << "his cards are due for a level";
    EXPECT_EQ(statusOf("3"), DonateStatus::haventCard);
    EXPECT_THAT(requests->getHeroToRequests().map([](const auto& hero) { return hero->id; }), ElementsAre("pip"));

    // The eighth card for this request reaches its limit while the total of 8 is far below 30.
    // Clearing the counts of the requests lifts the block and leaves the total as it is.
    change("{'clan.requests_hero_storage.limit': {'all.value': 8, 'requests.1': 8}}");
    EXPECT_EQ(statusOf("1"), DonateStatus::raritydonateLimit);
    change("{'clan.requests_hero_storage.limit': {'=requests': {}}}");
    EXPECT_EQ(statusOf("1"), DonateStatus::possible);
    // Adds to the 8 already counted: 8 + 22 = 30, the limit for the period.
    change("{'clan.requests_hero_storage.limit.all': {'+value': 22}}");
    EXPECT_EQ(statusOf("1"), DonateStatus::alldonateLimit);
    // The player now asks for pip himself. The total is still 30, so the new status shows that his
    // own request is judged before the limits.
    addRequest("4", 1001, "pip");
    EXPECT_EQ(statusOf("1"), DonateStatus::cardOnRequest);
}

// The common pip may be given 8 times to one request in the driftwood league, and 30 cards in a period.
TEST_F(HeroRequests, TheLimitsCountWhatWasGivenAndAReachedOneNamesItsNumber) {
    addRequest("1", 2, "pip");
    struct Case {
        const char* limits;
        DonateStatus status;
        int limitCount;
    };
    for (const Case& test : {
             // The first case lies one below both limits. With 31 and 9 both are passed and the
             // total is the one named. In the last case the 8 cards went to request 2 and do not
             // count against request 1.
             Case{"{'all.value': 29, 'requests.1': 7}", DonateStatus::possible, 0},
             Case{"{'all.value': 30, 'requests.1': 7}", DonateStatus::alldonateLimit, 30},
             Case{"{'all.value': 31, 'requests.1': 9}", DonateStatus::alldonateLimit, 30},
             Case{"{'all.value': 0, 'requests.1': 8}", DonateStatus::raritydonateLimit, 8},
             Case{"{'all.value': 0, '=requests': {'2': 8}}", DonateStatus::possible, 0},
         }) {
        SCOPED_TRACE(test.limits);
        // The changes add up from case to case, because a plain key is merged. That is why the
        // last case replaces the counts of the requests: otherwise the 8 for request 1 would
        // remain from the case before.
        change(format("{{'clan.requests_hero_storage.limit': {0}}}", test.limits));
        const Ptr<RequestMessage> record = records.at("1");
        EXPECT_EQ(record->donateStatus, test.status);
        EXPECT_EQ(record->limitCount, test.limitCount);
        EXPECT_EQ(record->cardsHave, 2);
    }

    // A clan without a league allows none: any count recorded for the request stops it, even 0.
    change("{'clan.info': {'-league': 1}}");
    // A recorded 0 already reaches a limit of 0, so the request is stopped; with no record there
    // is nothing to compare and giving stays possible.
    change("{'clan.requests_hero_storage.limit': {'=requests': {'1': 0}}}");
    EXPECT_EQ(records.at("1")->donateStatus, DonateStatus::raritydonateLimit);
    change("{'clan.requests_hero_storage.limit': {'=requests': {}}}");
    EXPECT_EQ(records.at("1")->donateStatus, DonateStatus::possible);

    // A hero only known, not owned, is neither asked for nor given, whatever its cards.
    change("{'heroes.by_id.pip.status': 0}");
    // Brings back the count that gave raritydonateLimit above, so haventCard shows that the hero
    // is judged before the limits. The cards held read 0, though the document still has 2.
    change("{'clan.requests_hero_storage.limit': {'=requests': {'1': 0}}}");
    EXPECT_EQ(records.at("1")->donateStatus, DonateStatus::haventCard);
    EXPECT_EQ(records.at("1")->cardsHave, 0);
    EXPECT_TRUE(requests->getHeroToRequests().empty());
}

// The chat's messages of requests: a running one gets its record, a new one about a request not yet in the document a
// placeholder, and an old one about a request that is no longer running is hidden.
TEST_F(HeroRequests, AChatMessageShowsARunningRequestAndHidesOneThatEnded) {
    addRequest("1", 2, "pip");
    addRequest("2", 2, "pip");
    // Request 2 stays in the document but has ended. A message about it is hidden even when new,
    // while one about the unknown 9 gets a placeholder when new.
    change("{'clan.requests.2.status': 'apply'}");
    struct Case {
        const char* request;
        bool isNew;
        MessageType type;
        std::optional<std::string> record; // its id
    };
    for (const Case& test : {Case{"1", false, MessageType::request, "1"}, Case{"2", true, MessageType::none, {}},
                             Case{"9", false, MessageType::none, {}}, Case{"9", true, MessageType::request, ""}}) {
        SCOPED_TRACE(format("{0} {1}", test.request, test.isNew ? "new" : "old"));
        const auto message = make<Message>();
        // The text of the message carries the request's id between the colons; this is what the
        // model has to read to find the record.
        message->message = format("request_id:{0}:pip", test.request);
        requests->checkRequestMessage(message, test.isNew);
        EXPECT_EQ(message->messageType, test.type);
        // Stops the test on a mismatch, so that the record is not read through a null pointer
        // below. The placeholder counts as a record, but one with an empty id.
        ASSERT_EQ(message->requestMessage != nullptr, test.record.has_value());
        if (test.record) {
            EXPECT_EQ(message->requestMessage->id, *test.record);
            EXPECT_EQ(message->requestMessage->requestStatus, RequestStatus::open);
        }
    }
}

TEST_F(HeroRequests, OnlyARewardedDonationCallsBack) {
    List<int> rewards;
    const auto donate = [&] {
        requests->donateHero("1", [&](const auto& reward) { rewards.push_back(reward->gold); });
    };
    // Each donation is answered before the next. The refused one and the one answered without
    // events both leave the list empty; the reward is read from the events that come with the
    // third answer, whose 5 gold reach the callback.
    donate();
    server().refuse("clan_donate_hero", "limit");
    donate();
    server().answer("clan_donate_hero");
    EXPECT_THAT(rewards, IsEmpty());
    donate();
    server().answerWithEvents("clan_donate_hero", {server().event("defenders_update", "{'wealth': {'+gold': 5}}")});
    EXPECT_THAT(rewards, ElementsAre(5));
}

// A list learns of a new search before it lays its rows out again, so the gaps it opened close first; a page appended
// is only more data for the rows it has.
TEST(ClanSearchSource, ANewSearchClosesTheGapsBeforeTheListIsRebuiltAndAPageOnlyExtendsIt) {
    const auto source = make<SearchDataSource<int>>();
    List<std::string> heard;
    // All three events write into one list, so their order relative to each other is checked and
    // not only that they came.
    source->OnShowExtraSpace += [&](int index, ExtraType type) {
        heard.push_back(format("gap {0} {1}", index, type == ExtraType::Context ? "context" : "space"));
    };
    source->OnUpdate += [&] { heard.push_back("update"); };
    source->OnDataUpdate += [&] { heard.push_back("data"); };

    // The second argument tells a new search from a further page. The new one closes the gap, sent
    // as index -1, and then rebuilds the list. The page is added behind it, so item 2 is the 3.
    source->UpdateLadder({1, 2}, false);
    source->UpdateLadder({3}, true);
    EXPECT_THAT(heard, ElementsAre("gap -1 context", "update", "data"));
    EXPECT_EQ(source->Count(), 3);
    EXPECT_EQ(source->GetItem(2), 3);

    heard.clear();
    // With this type no gap event comes before the rebuild. The empty result also replaces the
    // three items, leaving a count of 0.
    source->type = ExtraType::Space;
    source->UpdateLadder({}, false);
    EXPECT_THAT(heard, ElementsAre("update"));
    EXPECT_EQ(source->Count(), 0);
}

} // namespace
} // namespace tw
