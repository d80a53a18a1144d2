#include "gallery/Gallery.h"
#include "game/events/defenders/DefendersScreen.h"
#include "game/events/ladder/LadderPresenter.h"
#include "game/events/tournaments/TournamentPresenter.h"
#include "game/gui/controls/tabs/TabButton.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"

namespace tw {

GALLERY(TournamentPreviewWindow) {
    IoCHelper::instantiate<TournamentPresenter>()->start();
}

GALLERY_VARIANT(TournamentPreviewWindow, Finished) {
    // A finished regatta is described by its unclaimed rewards: second place, a rating of 40 and
    // three rewards of different kinds.
    standin().push("check",
                   {{"tournaments",
                     {{"rewards",
                       {{"regatta",
                         {{"instance_id", "regatta_1"},
                          {"place", 2},
                          {"rating", 40},
                          {"rewards", standin::Json::array(
                                          {standin::Json::array({"premium", 50}), standin::Json::array({"gold", 5000}),
                                           standin::Json::array({"hero_exp", "sable", 1200})})}}}}}}}});
    // Gives the pushed state time to reach the client before the presenter reads it.
    runSeconds(0.5f);
    IoCHelper::instantiate<TournamentPresenter>()->start();
}

// In its last five minutes the tournament takes no more entries.
GALLERY_VARIANT(TournamentPreviewWindow, Closing) {
    // Eight hours after this start falls 200 seconds from now, which is inside the last 300
    // seconds of an eight-hour tournament.
    const std::int64_t start = standin().now() - 8 * 3600 + 200;
    standin().act("closing", [start](standin::Call& call) { call.set("tournaments.available.regatta.start", start); });
    runSeconds(0.5f);
    IoCHelper::instantiate<TournamentPresenter>()->start();
}

namespace {

/// The veteran enters the regatta from its preview, and stands fourth.
void enterTheRegatta(Gallery& gallery) {
    // The gold comes before the preview opens, because the button tapped below is the one for a
    // player who can afford the entry.
    gallery.standin().act("entered", [](standin::Call& call) { call.set("wealth.gold", 100000); });
    IoCHelper::instantiate<TournamentPresenter>()->start();
    gallery.runUntil([&] { return gallery.topWindowName() == "TournamentPreviewWindow"; });
    // Being on top is not enough for a tap, so the preview is also left to settle. The last wait
    // then holds until the entry has gone through and the tournament's own window is up.
    gallery.waitForInterface();
    gallery.tap("TournamentPreviewWindow/_enterButton_affordable");
    gallery.runUntil([&] { return gallery.topWindowName() == "TournamentInfoWindow"; });
}

} // namespace

// The veteran has entered the regatta and stands fourth, one place behind the captain to attack.
GALLERY(TournamentInfoWindow) {
    enterTheRegatta(*this);
    runSeconds(2);
}

// The veteran's log after two duels: an attack won, a defence lost.
GALLERY_VARIANT(TournamentInfoWindow, BattleLog) {
    enterTheRegatta(*this);
    standin().act("duels", [](standin::Call& call) {
        // The tournament's id is not known beforehand, so the log is written into each active one
        // found. The loop walks a copy taken here, while the appends go to the state through the
        // call.
        const standin::Json active = call.get("tournaments.active");
        for (const auto& [id, entry] : active.items()) {
            List<std::string> rivals;
            for (const auto& [userId, user] : entry["users"].items()) {
                // The player is among the users too and must not become their own opponent. At
                // least two others have to be left, since the entries below name the first and the
                // second.
                if (userId != call.userId()) {
                    rivals.push_back(userId);
                }
            }
            // The log belongs to the player's own entry, at a path like
            // "tournaments.active.<id>.users.<user>.battle_log".
            const std::string log = "tournaments.active." + id + ".users." + call.userId() + ".battle_log";
            // An entry holds the time, the opponent, the side the player took and the result, 1
            // for a win and 0 for a loss.
            call.append(log, standin::Json::array({call.now(), rivals[0], "attack", 1}));
            call.append(log, standin::Json::array({call.now(), rivals[1], "defend", 0}));
        }
    });
    runSeconds(1);
    // The log is the third tab, taken by its position, so a change in the order of the tabs
    // changes what this scene shows.
    tap(objectAt("TournamentInfoWindow/_tabPanel")->getComponentsInChildren<TabButton>()[2]->object());
    runSeconds(2);
}

GALLERY(LadderWindow) {
    IoCHelper::instantiate<LadderPresenter>()->openLadder(LadderType::Player);
    runSeconds(1);
}

GALLERY_VARIANT(LadderWindow, Clans) {
    IoCHelper::instantiate<LadderPresenter>()->openLadder(LadderType::Clan);
    runSeconds(1);
}

GALLERY_VARIANT(LadderWindow, Daily) {
    IoCHelper::instantiate<LadderPresenter>()->openLadder(LadderType::Player);
    waitForInterface();
    // The tab is found by its text key, not by position as in the battle log, and only after the
    // ladder has settled.
    tap(tabOf("LadderWindow", "ladder/tab/daily"));
    runSeconds(1);
}

GALLERY(DefendersWindow) {
    DefendersScreen::open();
    runUntil([&] { return topWindowName() == "DefendersWindow"; });
    runSeconds(1);
}

GALLERY(PrepareDefendersWindow) {
    DefendersScreen::open();
    runUntil([&] { return topWindowName() == "DefendersWindow"; });
    waitForInterface();
    // The preparation window is reached through the defenders window, which must be on top and
    // settled before its button is tapped.
    tap("DefendersWindow/prepareDefendersButton");
    runUntil([&] { return topWindowName() == "PrepareDefendersWindow"; });
    runSeconds(1);
}

} // namespace tw
