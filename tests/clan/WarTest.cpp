/*
 * Feeds the clan war, league and ladder models data as the server would send it, then compares
 * their getters and events with what is expected. Data takes two ways in: change() edits the state
 * by dotted path, while server() pushes messages or answers requests. Handlers are attached before
 * the data that should raise their events. The War fixture shows everything from the side of clan
 * 7, whose leader is user 1001, and its helpers build their payloads around those two ids. The
 * last test needs no server data: it hands LeaguePresenter a stub model with chosen figures.
 */
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/ClanWarModel.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/war/ILadderModel.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/clan/war/LeaguePresenter.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/server/IServerTime.h"
#include "support/game/ObservedModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

class War : public ObservedModelTest {
protected:
    // The ids here must match the helpers below, where clan 7 is the attacker of each added war
    // and 1001 one of its fighters. The listener overwrites summary at each event, so a test sees
    // only the latest one.
    War() {
        change("{'clan': {'id': '7', 'members': {'1001': {'rank': 'clan_leader'}}}}");
        service<IEventDispatcher>()->addEventListener(
            "clan_war_state_change", [this](const Payload& parameter) { summary = parameter.as<ClanWarSummary>(); });
    }

    // Adds a war in which clan 7 attacks foe, with two live fighters on each side. It runs from
    // 00:00 to 00:30, which gives the 1800 seconds that a test expects as its duration.
    void addWar(const std::string& id, const std::string& status, const std::string& foe) {
        change("{'clan.wars." + id + "': {'status': '" + status + "', 'attacker': '7', 'defender': '" + foe +
               "', 'started_at': '2020-01-01 00:00:00', 'ended_at': '2020-01-01 00:30:00', 'data': {"
               "'attackers.users': {'1001': {'live': 1}, '2': {'live': 1}},"
               "'defenders.users': {'8': {'live': 1}, '9': {'live': 1}}}}}");
    }

    // Reaches into war w1 alone, so a test adds w1 before calling it. Fields left out keep their
    // value: is_attacker, set once for 1001, still counts when its target changes later.
    void changeAttacker(const std::string& id, const std::string& fields) {
        change("{'clan.wars.w1.data.attackers.users." + id + "': {" + fields + "}}");
    }

    // The order is fixed at 1, 7, 2, 3, so the player's clan stands second among four. The clans
    // argument changes only their details, and by default clan 7 alone has any. The ribbon test
    // relies on the silver maximum and on the count of 4 for bronze.
    void pushDivision(const std::string& league, const std::string& clans = "'7': {'id': 7}") {
        server().push("clan_division_info", "{}",
                      "{'meta': {'league': '" + league + "', 'division': 'd', 'current_max_league': 'silver'," +
                          " 'leagues': {'bronze': 4}}, 'divisions.d': {'order': [1, 7, 2, 3], 'clans': {" + clans +
                          "}}}");
    }

    // Members are initialised before the constructor's body runs, so both models have been
    // requested by the time the clan's data arrives.
    Ptr<IClanWarModel> war = service<IClanWarModel>();
    Ptr<ILeagueModel> league = service<ILeagueModel>();
    ClanWarSummary summary;
};

TEST_F(War, AFinishedWarIsAnnouncedOnceAndDoesNotHideALiveOne) {
    List<std::string> beaten;
    // The foe is read inside the handler, so the list records which war the model points at while
    // it announces. For w0 that is 6, although the same call answers 5 once the change is done,
    // because w1 is still live.
    war->onClanWarEnd += [&] { beaten.push_back(war->defenderClan()); };
    addWar("w1", "prepared", "5");
    EXPECT_EQ(summary.foeClanId, "5");
    EXPECT_EQ(summary.duration, 1800);

    addWar("w0", "finish", "6");
    EXPECT_TRUE(summary.active);
    EXPECT_EQ(war->defenderClan(), "5");

    change("{'clan.wars.w1.status': 'finish'}");
    EXPECT_EQ(summary, ClanWarSummary());
    EXPECT_FALSE(war->isClanInWar());
    EXPECT_THAT(beaten, ElementsAre("6", "5"));
}

// The player's storage keeps the ends seen, so that a new start of the game shows no result again.
TEST_F(War, AWarEndSeenBeforeARestartIsNotAnnouncedAgain) {
    int announced = 0;
    war->onClanWarEnd += [&] { ++announced; };
    addWar("w0", "finish", "6");
    ASSERT_EQ(announced, 1);

    const Ptr<ClanWarModel> restarted = IoCHelper::instantiate<ClanWarModel>();
    int again = 0;
    // This handler is attached after construction, so the change of ended_at below gives the new
    // model an update to react to. Without it, a count of zero would say little.
    restarted->onClanWarEnd += [&] { ++again; };
    change("{'clan.wars.w0.ended_at': '2020-01-01 00:31:00'}");
    EXPECT_EQ(again, 0);
    EXPECT_EQ(restarted->defenderClan(), "6") << "the finished war is still the one the result windows show";
    // The test made this second model itself, beside the service's own, so it also has to end it.
    restarted->Dispose();
}

TEST_F(War, PairsAreAnnouncedAsTheyChange) {
    addWar("w1", "battle", "5");
    note(war->onPlayersMatches, "match");
    note(war->onPlayerInBattle, "own battle");
    note(war->onBattleEnd, "end");
    note(war->onBattleCancel, "cancel");

    changeAttacker("2", "'target': '9'");
    // The last value of a match depends on is_attacker: 1001 has it set and is named itself, while
    // for user 2, who lacks it, the target 9 is named.
    changeAttacker("1001", "'target': '8', 'is_attacker': 1");
    EXPECT_THAT(takeHeard(), ElementsAre("match 1001 8 1001")) << "others are shown only once they fight";
    changeAttacker("2", "'on_battle': 1");
    changeAttacker("1001", "'target': '0'");
    // Announces the running battles again: by now 1001 has no target, so the only addition is the
    // second "match 2 9 9", between the cancel and the end.
    war->updateBattles();
    // The fighter who is no longer live has lost, so the end names 9 before 2, and the count of
    // friends falls from 2 to 1.
    changeAttacker("2", "'on_battle': 0, 'live': 0, 'target': '0'");
    changeAttacker("1001", "'target': '9'");
    changeAttacker("1001", "'on_battle': 1");
    EXPECT_THAT(takeHeard(), ElementsAre("match 2 9 9", "cancel 1001 8", "match 2 9 9", "end 9 2", "match 1001 9 1001",
                                         "own battle"));
    EXPECT_EQ(war->friendPlayersCount(), 1);
    EXPECT_EQ(war->foePlayersCount(), 2);
}

TEST_F(War, TheRibbonAndAChangeOfLeague) {
    ASSERT_TRUE(league->leagueOrder().empty());
    EXPECT_FALSE(ClanGOHelper::getMyLeagueInfo()) << "the lowest league has no ribbon";
    // This has to follow the check for an empty order, since the lookup itself fills it.
    ASSERT_TRUE(ClanGOHelper::getLeagueInfo("gold")) << "a lookup builds the ribbon";
    EXPECT_FALSE(ClanGOHelper::getLeagueInfo("unknown"));

    pushDivision("silver");
    const auto& ribbon = league->leagueOrder();
    EXPECT_EQ(ClanGOHelper::getMyLeagueInfo(), ribbon[1]);
    EXPECT_THAT(ribbon.map([](const auto& entry) { return format("{0} {1}", entry->id, entry->clansInDivision); }),
                ElementsAre("bronze 6", "silver 6", "gold 7", "pearl 7"));
    EXPECT_EQ(ribbon[0]->divisionCount, 4);
    EXPECT_FALSE(ribbon[2]->isActive);
    // Each call compares the league with the one at the call before. This one records silver, the
    // next finds driftwood and gives -1, and the third finds no change and gives 0. The -1 is a
    // direction and not a distance, as bronze lies between the two.
    league->getDivisionInfo();

    pushDivision("");
    EXPECT_EQ(league->myLeague(), "driftwood");
    EXPECT_EQ(league->demotion(), 0);
    EXPECT_EQ(league->promotion(), 2);
    league->getDivisionInfo();
    EXPECT_EQ(league->changeLeague(), -1);
    EXPECT_EQ(league->lastLeague(), "silver");
    league->getDivisionInfo();
    EXPECT_EQ(league->changeLeague(), 0);
}

TEST_F(War, TheDivisionLoadsWhileAClanSearchesForAnOpponent) {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    const auto cooldown = [&](const char* name, int seconds) {
        return format("'cooldowns.{0}.expired_at': {1}", name, now + seconds);
    };
    // Each clan stands for one case. Clan 1 counts as being at war even though its target is '0',
    // and clan 7 reads as the player's own despite its cooldown. Clan 2 is protected by war_born,
    // while war_defend leaves clan 3 open to attack, but marked as cooling down.
    pushDivision("bronze", "'1': {'id': 1, 'war.target': '0'}, '7': {'id': 7, " + cooldown("war_attack", 100) +
                               "}, '2': {'id': 2, " + cooldown("war_born", 200) + "}, '3': {'id': 3, " +
                               cooldown("war_defend", 50) + "}");
    const auto rows = latest(league->onClanInfoLeagueReceived);
    league->getDivisionInfo();
    advance(100);
    EXPECT_THAT(server().lastRequest("get_clan_data").dump(), testing::HasSubstr(R"(["1","7","2","3"])"));
    server().answer("get_clan_data", "{}", "{'clan_users_info': {'1': {}}}");

    using enum ClanWarState;
    EXPECT_THAT(rows->map([](const auto& row) { return row->clanWarState; }),
                ElementsAre(clan_in_war, player_clan, protected_born, available_in_cooldown));
}

TEST_F(War, TheSeasonsRewardIsOfferedUntilItHasBeenSeen) {
    const std::string now = std::to_string(service<IServerTime>()->nowTimestamp());
    server().push("clan_division_info", "{}", "{'meta.season': {'id': 3, 'started_at': " + now + "}}");
    EXPECT_EQ(league->getLastLeagueStash(), LeagueStash());
    // The entry is created in the very second that the season starts, so this also checks that the
    // boundary itself counts.
    change("{'clan.state.log': [{'type': 10, 'created_at': '" + now + "', 'data': {'place': 2, 'stash_change': 40}}]}");
    EXPECT_EQ(league->getLastLeagueStash(), (LeagueStash{2, 40}));
    league->seenLastLeagueStash();
    EXPECT_EQ(league->getLastLeagueStash(), LeagueStash());
}

TEST_F(War, ALadderIsAnnouncedOnceWhenItsEntriesHaveLoaded) {
    const auto ladders = service<ILadderModel>();
    const auto entries = latest(ladders->updateDailyUsersLadder);
    // Both listeners must be in place before the request. A single "ladder 4" shows that nothing
    // was announced when the ladder came without names, nor twice once Finn's had loaded.
    note(ladders->updateDailyUsersLadder, "ladder");
    ladders->userDailyLadder();
    server().answer("user_daily_ladder", "{}",
                    "{'ladders': {'my_daily_delta': 4, 'user_daily_ladder': [{'id': '2', 'power_delta': 9}]}}");
    advance(100);
    server().answer("get_user_info", "{}", "{'users_info.2.name': 'Finn'}");

    EXPECT_THAT(takeHeard(), ElementsAre("ladder 4"));
    ASSERT_EQ(entries->count(), 1);
    EXPECT_EQ(entries->front()->data->name, "Finn");
    EXPECT_EQ(entries->front()->power_delta, 9);
}

TEST_F(War, ALadderMessageWithoutALadderAnnouncesNone) {
    const auto ladders = service<ILadderModel>();
    int announced = 0;
    // The generic parameters let one handler fit the events of users and of clans, whose entries
    // may differ in type.
    const auto count = [&announced](const auto&, const auto&, int) { ++announced; };
    ladders->updateGlobalUsersLadder += count;
    ladders->updateDailyUsersLadder += count;
    ladders->updateGlobalClansLadder += count;
    ladders->updateDailyClansLadder += count;
    for (const char* command : {"user_ladder", "user_daily_ladder", "clan_ladder", "clan_daily_ladder"}) {
        announced = 0;
        server().push(command, "{}", "{}", ServerType::UserInfo);
        advance(100);
        EXPECT_EQ(announced, 0) << command;
    }
}

/// Just the division's figures that the zones are drawn from.
class DivisionFigures : public ILeagueModel {
public:
    void Dispose() override {}
    void getDivisionInfo() override {}
    void clanWarInit(const std::string&, int) override {}
    void calculateLeagueOrder(bool) override {}
    const List<Ptr<LeagueRibbonInfo>>& leagueOrder() const override { return _order; }
    LeagueStash getLastLeagueStash() override { return {}; }
    void seenLastLeagueStash() override {}
    std::int64_t seasonEnd() const override { return 0; }
    const std::string& myLeague() const override { return league; }
    const std::string& myDivisionId() const override { return league; }
    int demotion() const override { return down; }
    int promotion() const override { return up; }
    int clanCount() const override { return clans; }
    int changeLeague() const override { return 0; }
    const std::string& lastLeague() const override { return league; }

    // The figures are public so that each case can set them before the rows are built. The string
    // getters return references, so they need a member that outlives the call.
    std::string league = "silver";
    int up = 0;
    int down = 0;
    int clans = 0;

private:
    List<Ptr<LeagueRibbonInfo>> _order;
};

TEST_F(War, TheDivisionsZonesAreMarkedWhereTheyBegin) {
    const Ptr<League> section = ClanGOHelper::playerClanData()->league;
    const int nominal = section->size;
    // With a full division of 10, a demotion of 2 begins at the ninth place. The size is written
    // to the object that the helper handed out, hence the restoring at the end.
    section->size = 10;
    struct Case {
        std::string league;
        int clans, promotion, demotion;
        std::vector<std::string> separators; // "index key"
    };
    // An index counts the separators too. In the first case "promote" is row 0, three clans fill
    // rows 1 to 3, "stay" is row 4, five clans fill rows 5 to 9, and "demote" is row 10. With only
    // 3 clans, all of them are promoted, so no "stay" follows.
    const std::vector<Case> cases = {
        {"silver", 10, 3, 2, {"0 promote", "4 stay", "10 demote"}},
        {"silver", 10, 0, 2, {"0 stay", "9 demote"}},
        {section->default_, 10, 3, 0, {"0 preseason", "4 stay"}},
        {"silver", 7, 3, 2, {"0 promote", "4 stay"}}, // the zone of demotion lies beyond a short division
        {"silver", 3, 3, 2, {"0 promote"}},
    };
    for (const Case& c : cases) {
        DivisionFigures figures;
        figures.league = c.league;
        figures.clans = c.clans;
        figures.up = c.promotion;
        figures.down = c.demotion;
        List<Ptr<GOClanMeta>> clans;
        for (int i = 0; i < c.clans; ++i) {
            clans.push_back(make<GOClanMeta>());
        }
        const List<Ptr<GOClanMeta>> rows = LeaguePresenter::withSeparators(clans, figures);
        std::vector<std::string> found;
        for (int i = 0; i < rows.count(); ++i) {
            if (!rows[i]->separatorStr.empty()) {
                found.push_back(
                    format("{0} {1}", i, rows[i]->separatorStr.substr(std::string("clans/league/list/").size())));
            }
        }
        // A mismatch must not leave the test early: an ASSERT here would return before the size is
        // restored.
        EXPECT_EQ(found, c.separators) << c.clans << " clans, " << c.promotion << " up, " << c.demotion << " down";
    }
    section->size = nominal;
}

} // namespace
} // namespace tw
