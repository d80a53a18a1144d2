#include "engine/ui/Text.h"
#include "gallery/Gallery.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIBossMediator.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/BossListPresenter.h"
#include "game/clan/war/ClanQuestPresenter.h"
#include "game/clan/war/LeaguePresenter.h"
#include "game/clan/war/bosses/BossPresenter.h"
#include "game/clan/war/bosses/BossWindows.h"
#include "game/clan/war/league/ClanWarStartWindow.h"
#include "game/clan/war/league/LeagueWindow.h"
#include "game/clan/war/quest/ClanQuestWindow.h"
#include "game/clan/war/windows/ClanWarEndWindow.h"
#include "game/clan/war/windows/ClanWarStatPresenter.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {
namespace {

using standin::Json;

// Both the key the war is pushed under and the id the end presenter is given, so the two cannot
// drift apart.
constexpr char kWar[] = "war_3";

// Builds one side of a war from an object of users keyed by id. The side holds the users twice: as
// a map under users, and as a list of their ids under vector, in the order the object is walked.
// The three defenders below give a map of three entries and the vector 2009, 2010, 2011. Building
// both in one loop keeps them in step.
Json fleet(const Json& users) {
    Json side = {{"users", Json::object()}, {"vector", Json::array()}};
    for (const auto& [id, user] : users.items()) {
        side["users"][id] = user;
        side["vector"].push_back(id);
    }
    return side;
}

/// The veteran's clan against the Bilge Rats, two ships down on each side, with the result when it is over.
void pushWar(Gallery& gallery, standin::StandIn& standin, bool finished) {
    // The player's own id goes in among the attackers, so the war is one the player takes part in.
    const std::string me = standin.userId();
    const Json attackers = fleet({{me, {{"live", 1}, {"victory", 2}, {"battles", 2}}},
                                  {"2004", {{"live", 1}, {"victory", 1}, {"on_battle", 1}}},
                                  {"2005", {{"live", 0}, {"battles", 1}}},
                                  {"2006", {{"live", 1}}}});
    const Json defenders = fleet({{"2009", {{"live", 0}, {"battles", 1}}},
                                  {"2010", {{"live", 1}, {"victory", 1}, {"on_battle", 1}}},
                                  {"2011", {{"live", 0}, {"battles", 1}}}});
    // A running and a finished war share their sides and times; only the status and the result
    // added below differ.
    Json war = {{"attacker", "302"},
                {"defender", "304"},
                {"status", finished ? "finish" : "battle"},
                {"started_at", "2026-01-05 11:30:00"},
                {"ended_at", "2026-01-05 12:29:00"},
                {"data", {{"attackers", attackers}, {"defenders", defenders}}}};
    if (finished) {
        // The winner is given by clan id and must be one of the two sides; 302 is the attacker.
        war["data"]["result"] = {{"winner", "302"}, {"stash_steal", 120}, {"rating_steal", 38}};
    }
    standin.push("clan_war", {{"clan.wars." + std::string(kWar), war}});
    // The war carries only ids, so the clans and users behind them are requested here.
    // ClanWarStatWindow reads both clans straight from the library afterwards. A user added to
    // either fleet belongs in the list below as well.
    service<IClansLibrary>()->getClans(Action<>(), {"302", "304"});
    service<IUsersLibrary>()->getUsers(false, true, {me, "2004", "2005", "2006", "2009", "2010", "2011"});
    gallery.runSeconds(1);
}

/// The clan's quest, half way through its second stage, or over with its reward to claim.
void pushQuest(Gallery& gallery, standin::StandIn& standin, bool finished) {
    const std::string me = standin.userId();
    // The value is the sum of the members' shares, 12 + 15 + 11 = 38; change them together.
    Json quest = {{"id", "q1"},
                  {"ident", "quest"},
                  {"value", 38},
                  {"status", "open"},
                  {"started_at", "2026-01-04 12:00:00"},
                  {"ended_at", "2026-01-06 12:00:00"},
                  {"data",
                   {{me, {{"diff", 12}, {"count", 12}}},
                    {"2004", {{"diff", 15}, {"count", 15}}},
                    {"2005", {{"diff", 11}, {"count", 11}}}}}};
    if (finished) {
        // Both levels are written with Json::array so that the reward stays a list holding one
        // pair; plain braces around a pair that starts with a string would make an object.
        quest["rewards"] = {{"shared", Json::array({Json::array({"clan_points", 100})})}};
    }
    // A finished quest is told apart by the list it is put in, clan.events_finished.q1 instead of
    // clan.events.q1, and by its rewards.
    standin.push("clan_event", {{std::string(finished ? "clan.events_finished" : "clan.events") + ".q1", quest}});
    gallery.runSeconds(1);
}

/// The Bell Warden hunted by the clan for a while, with the player's part of the points.
void pushBoss(Gallery& gallery, standin::StandIn& standin) {
    const std::string me = standin.userId();
    // The value again matches the members' shares, 100 + 150 = 250. The ident is what the boss
    // cases use to open their windows.
    standin.push("clan_event",
                 {{"clan.events.b1",
                   {{"id", "b1"},
                    {"ident", "bell_warden"},
                    {"value", 250},
                    {"status", "open"},
                    {"started_at", "2026-01-05 06:00:00"},
                    {"ended_at", "2026-01-06 06:00:00"},
                    {"data", {{me, {{"diff", 100}, {"count", 1}}}, {"2004", {{"diff", 150}, {"count", 2}}}}}}}});
    gallery.runSeconds(1);
}

} // namespace

GALLERY(BossListWindow) {
    pushBoss(*this, standin());
    IoCHelper::instantiate<BossListPresenter>();
    runSeconds(1);
}

// Neither boss hunted yet: each row offers its start, for one day and for two, and both captions are laid out alike.
GALLERY_VARIANT(BossListWindow, BothToStart) {
    IoCHelper::instantiate<BossListPresenter>();
    runSeconds(1);
    List<int> lines;
    for (const Ref<Text>& caption : visibleLabels()) {
        // Only captions sitting directly under a start button count; other labels on the window
        // are passed over.
        if (caption->object()->parent()->name() == "_activateButton") {
            lines.push_back(caption->lineCount());
        }
    }
    // An assertion rather than an expectation: it ends the case here unless there are exactly two
    // captions, so the indexing below stays within the list.
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines[0], lines[1]) << "one start button's caption wraps where the other's does not";
}

GALLERY(BossWindow) {
    pushBoss(*this, standin());
    GUIBossMediator::open("bell_warden", make<BattleFlowParameters>());
    runSeconds(1);
}

GALLERY(BossStatWindow) {
    pushBoss(*this, standin());
    const Ref<BossStatWindow> window = gui()->loadWindow<BossStatWindow>();
    window->setData("bell_warden", 64800);
    // The members are looked up by the boss's ident alone, so the hunt must have been pushed and
    // received by now.
    window->setMembers(BossPresenter::buildMembers("bell_warden"));
    window->show();
}

GALLERY(ClanQuestWindow) {
    pushQuest(*this, standin(), false);
    IoCHelper::instantiate<ClanQuestPresenter>()->init();
}

GALLERY_VARIANT(ClanQuestWindow, Finished) {
    pushQuest(*this, standin(), true);
    IoCHelper::instantiate<ClanQuestPresenter>()->init();
}

GALLERY_VARIANT(ClanQuestWindow, Crew) {
    pushQuest(*this, standin(), false);
    IoCHelper::instantiate<ClanQuestPresenter>()->init();
    runSeconds(1);
    // The window is searched for in the scene and used at once, which is why a second runs first:
    // it has to exist by then.
    tap(SceneObject::findOfType<ClanQuestWindow>()->object()->findDescendant("Top"));
}

GALLERY(ClanWarStatWindow) {
    pushWar(*this, standin(), false);
    const auto& clans = service<IClansLibrary>()->clans->clan_users_info;
    // Both clans come from the library that pushWar asked to fill, the attacker's first.
    IoCHelper::instantiate<ClanWarStatPresenter>()->init(true, clans.get("302"), clans.get("304"), 1740, 3, 1);
}

GALLERY(ClanWarEndWindow) {
    pushWar(*this, standin(), true);
    IoCHelper::instantiate<ClanWarEndPresenter>()->init(kWar);
}

GALLERY(LeagueWindow) {
    IoCHelper::instantiate<LeaguePresenter>();
    runSeconds(1);
}

GALLERY_VARIANT(LeagueWindow, Tooltip) {
    IoCHelper::instantiate<LeaguePresenter>();
    runSeconds(3);
    // The path runs through the row named League 2, so the rows must be in place; the three
    // seconds before the tap leave time for that.
    tap("LeagueWindow/League 2/Emblem/button");
    runSeconds(1);
}

GALLERY(ClanWarStartWindow) {
    const Ref<ClanWarStartWindow> window = gui()->loadWindow<ClanWarStartWindow>();
    // Takes the war data of the player's own clan, so this case needs a player who is in one.
    window->init(ClanGOHelper::playerClanData()->war, 3600, 1900, 4850, 1640, false);
    window->show();
}

GALLERY(SeasonEndWindow) {
    const Ref<SeasonEndWindow> window = gui()->loadWindow<SeasonEndWindow>();
    const auto reward = make<RecompenseHelper>();
    // Only the clan points are set; the rest of the reward keeps its defaults.
    reward->clan_points = 400;
    window->init(2, reward);
    window->show();
}

} // namespace tw
