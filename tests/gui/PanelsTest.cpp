/*
 * Plays the top bar and the navigation panel as a player would see them, in a game started from a
 * small scripted document. A test changes that document through the server's answers and pushes,
 * fires an event or taps a path, lets game time run, and then reads texts, active flags or tints
 * back from the scene. The waits are part of the checks, because counting, list movements and
 * colour changes take time, and a value read too early would still be the old one. Taps at {20,
 * 400} land on the map, clear of both panels, and serve to close whatever is open.
 */
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/player/GOUtils.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/server/requests/SMBase.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

/// The top bar and the navigation panel.
class Panels : public ScriptedScreenTest {
protected:
    // The tests lean on these values: 1500 gold reads as "1 500", top_panel lets the bar come back
    // after a cutscene, and pvp_lock gives the locked tab.
    Panels() {
        startGame("{'wealth': {'gold': 1500}, 'flags': {'top_panel': 1, 'tech_tree_lock': 1, 'pvp_lock': 1}}");
        waitForInterface();
    }

    std::string shownGold() const { return textAt("StatsPanel/CurrencyItem/_value"); }
    // Counts by each child's own active flag, since a counter that is switched off stays in the
    // layout as a child.
    int counters() const {
        return objectAt("_currencyLayout")->children().countIf([](const auto& item) { return item->activeSelf(); });
    }
    // Tabs and tooltips need a moment to open or close, so the wait belongs to the tap; a test
    // that must look sooner calls tap itself.
    void tapAndWait(const char* path) {
        tap(path);
        runSeconds(0.6f);
    }
};

TEST_F(Panels, GoldCountsUpOnlyWhenItsRewardIsReleased) {
    // The callback keeps the handle here, and while it is undisposed the gold already answered by
    // the server stays out of the shown count.
    Ptr<RecompenseHandle> reward;
    service<IRecompenseAccruer>()->sendWithDeferredSilenced(
        SMBase("claim"), [&](const Ptr<RecompenseHandle>& handle) { reward = handle; }, {});
    server().answer("claim", "{'+wealth.gold': 100}");
    // Three seconds is longer than the whole count takes further down, so an unchanged "1 500"
    // means the gold is held back and not merely late.
    runSeconds(3);
    EXPECT_EQ(shownGold(), "1 500");

    // Disposing the handle releases the reward in two steps: at 0.3 s "+100" shows over the old
    // count, and by 1.8 s the count has reached 1 600.
    reward->Dispose();
    runSeconds(0.3f);
    EXPECT_TRUE(showsText("+100"));
    EXPECT_EQ(shownGold(), "1 500");
    runSeconds(1.5f);
    EXPECT_EQ(shownGold(), "1 600");
}

// The offers go with the rest of the bar while the letterbox is in, and come back with the mode once it is gone: left
// standing over a talk, an offer's tap opened its window in the middle of it.
TEST_F(Panels, TheLetterboxTakesTheTopBarsPartsAndItsOffersUntilItGoes) {
    const Ref<StatsPanel> bar = SceneObjects::StatsPanel::instance();
    // Applies a mode and reads the four parts at once, in the order profile, currency, map,
    // offers; index 3 below is therefore the offers.
    const auto shown = [&](UIMode mode, bool letterboxed) {
        bar->applyUIMode(mode, letterboxed);
        return std::tuple(bar->profileVisible(), bar->currencyVisible(), bar->globalmapVisible(), bar->offersVisible());
    };
    for (const bool offers : {true, false}) {
        const UIMode mode = offers ? UIMode::Labels_Panels | UIMode::Offers : UIMode::Labels_Panels;
        // Starts each round with the letterbox out, so that the hidden parts below are a change
        // and not a leftover of the round before.
        shown(mode, false);
        EXPECT_EQ(shown(UIMode::None, true), std::tuple(false, false, false, false));
        // The mode asks for the panels here, yet nothing shows: the letterbox outranks the mode.
        EXPECT_EQ(shown(mode, true), std::tuple(false, false, false, false));
        EXPECT_EQ(std::get<3>(shown(mode, false)), offers);
    }
}

TEST_F(Panels, AtTheLevelCapTheBarIsFullAndItsTooltipSaysMax) {
    const Ref<StatsPanel> bar = SceneObjects::StatsPanel::instance();
    server().push("update", "{'=exp': 30}");
    runSeconds(3);
    tapAndWait("StatsPanel/_experienceButton");
    // The tooltip counts within the level, so the level's start is taken from both numbers. With a
    // level running from 20 to 50, for example, 30 experience would read "10 / 30".
    const GOUtils::PlayerLevel first = GOUtils::calculatePlayerLevel(30, bar->maxLevel());
    EXPECT_TRUE(
        showsText(format("Experience: {0} / {1}", 30 - first.currentLvlExp, first.nextLvlExp - first.currentLvlExp)));

    // Far more than the last level needs: the shown level must stop at maxLevel and the fill must
    // stand at its own maximum.
    server().push("update", "{'=exp': 900000000}");
    runSeconds(3);
    EXPECT_EQ(textAt("StatsPanel/_levelText"), toString(bar->maxLevel()));
    EXPECT_EQ(bar->playerExpFill->value(), bar->playerExpFill->maxValue());
    // The open tooltip was made for the old experience, so it is dismissed and opened again to
    // read the new texts.
    tapAt({20, 400});
    tapAndWait("StatsPanel/_experienceButton");
    EXPECT_TRUE(showsText(format("Level {0}", bar->maxLevel())));
    EXPECT_TRUE(showsText(" / MAX"));
}

TEST_F(Panels, ACutsceneHidesTheTopBarAndItsEndShowsItOnlyWithItsFlag) {
    const Ref<SceneObject> bar = SceneObjects::StatsPanel::instance()->object();
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    // The event runs its listeners within the call, which is why the bar can be checked on the
    // next line without running a frame.
    bus->executeEventImmediately(GlobalEventsName::SequenceStart);
    EXPECT_FALSE(bar->activeSelf());
    bus->executeEventImmediately(GlobalEventsName::SequencesEnd);
    EXPECT_TRUE(bar->activeSelf());

    // With the flag cleared, the end of a sequence must leave the bar hidden: it goes by the flag,
    // not by how the bar stood before.
    server().push("update", "{'=flags.top_panel': 0}");
    runSeconds(1);
    bus->executeEventImmediately(GlobalEventsName::SequenceStart);
    bus->executeEventImmediately(GlobalEventsName::SequencesEnd);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(Panels, CountersFollowTheDocumentAndTheFlags) {
    EXPECT_EQ(counters(), 2);
    // Gold at zero keeps its counter and reads "0", while the clan flag brings one more, so the
    // count goes from 2 to 3.
    server().push("update", "{'=wealth.gold': 0, '=flags.clan_join': 1}");
    runSeconds(3);
    EXPECT_EQ(shownGold(), "0");
    EXPECT_EQ(counters(), 3);
}

TEST_F(Panels, AWindowHidesThemUntilItCloses) {
    MessageBoxWindow::showMessage("dialog/button/ok");
    waitForInterface();
    // "Shop" stands for the navigation panel and "1 500" for the top bar; both must be gone here,
    // and both must be back at the end.
    EXPECT_FALSE(showsText("Shop") || showsText("1 500"));
    tap("MessageBoxWindow/okButton");
    waitForInterface();
    EXPECT_TRUE(showsText("Shop") && showsText("1 500"));
}

TEST_F(Panels, ATabOpensSwitchesAndClosesItsList) {
    tapAndWait("TransitionPanel/quest");
    EXPECT_TRUE(showsText("Achievements"));
    tapAndWait("TransitionPanel/clan");
    EXPECT_TRUE(showsText("Found a clan"));
    EXPECT_FALSE(showsText("Achievements") || showsText("Stash"));
    // An open tab is found under its name with "_Selected" added, so the second tap on the same
    // tab needs this other path.
    tapAndWait("TransitionPanel/clan_Selected");
    EXPECT_FALSE(showsText("Found a clan"));

    tapAndWait("TransitionPanel/extras");
    EXPECT_TRUE(canTap("TransitionPanel/settings"));
    tapAt({20, 400});
    runSeconds(0.3f);
    EXPECT_FALSE(showsText("Settings"));
}

// The toasts wait while a list shows and only its going lets them come, so each way of closing it says so once, after
// the list has left the screen, and the bar says the list is open only while it shows.
TEST_F(Panels, EachWayOfClosingAListSaysOnceThatItHasGone) {
    const Ref<TransitionPanel> bar = SceneObjects::TransPanel::instance();
    const Ptr<SharedList<bool>> heard = make<SharedList<bool>>();
    // Records whether the list was open at the moment of the event. A single false then proves
    // both things at once: one announcement, made after the list had gone.
    const Ptr<IDisposable> listening = service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::NavigationListClosed, [heard, bar](const Payload&) { heard->push_back(bar->listOpen()); });
    const std::vector<std::pair<std::string, std::function<void()>>> closings = {
        {"its tab again", [&] { tap("TransitionPanel/quest_Selected"); }},
        {"a tap on the map",
         [&] {
             tapAt({20, 400});
         }},
        {"leaving the clan",
         [] {
             service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::PersonStatusOnClanChange, false);
         }},
        {"the bar hidden", [&] { bar->hide(); }},
    };
    for (const auto& [closing, close] : closings) {
        tapAndWait("TransitionPanel/quest");
        ASSERT_TRUE(bar->listOpen()) << closing;
        // Opening the list must not announce a closing, and nothing may be left over from the
        // round before.
        EXPECT_TRUE(heard->empty()) << closing;
        close();
        runSeconds(0.6f);
        EXPECT_FALSE(bar->listOpen()) << closing;
        EXPECT_EQ(*heard, List<bool>{false}) << closing;
        heard->clear();
        // Needed after the last way of closing, which leaves the bar itself hidden.
        bar->show();
        // The bar shown again keeps its list as it was; the one hidden with it is closed here.
        if (bar->listOpen()) {
            tapAndWait("TransitionPanel/quest_Selected");
            // This closing is announced as well, and its record must not be taken for one of a
            // following round.
            heard->clear();
        }
    }
}

// On the bar the label takes the state colours, dark while pressed or open, and the icon and the lock stay pictures; in
// a list the lock is dark at rest and light while held. Each press slides off its button, so that nothing opens.
TEST_F(Panels, AButtonsIconAndLockFollowItsPress) {
    // Two colours are read apart: the tint carries the button's state, while the colour is the
    // graphic's own, which is what changes on a list row's lock.
    const auto tintOf = [&](const std::string& path) { return objectAt(path)->getComponent<Graphic>()->tint(); };
    const auto colourOf = [&](const std::string& path) { return objectAt(path)->getComponent<Graphic>()->color(); };
    // Holds for 0.3 s so that the colours arrive before the look. The finger then moves away and
    // frames run before it lifts; lifted over the button, it would count as a click and open
    // something.
    const auto whileHeld = [&](const std::string& button, const std::function<void()>& look) {
        Input::pressTouch(0, pointOn(button));
        runSeconds(0.3f);
        look();
        Input::moveTouch(0, {20, 400});
        runFrames();
        Input::releaseTouch(0, {20, 400});
        runSeconds(0.3f);
    };
    const Color black = Color::black();
    const Color white = Color::white();
    for (const char* button : {"TransitionPanel/collection", "TransitionPanel/pvp"}) {
        whileHeld(button, [&] {
            EXPECT_EQ(tintOf(format("{0}/Icon", button)), white) << button;
            EXPECT_EQ(tintOf(format("{0}/Text", button)), black) << button;
        });
        EXPECT_EQ(tintOf(format("{0}/Icon", button)), white) << button;
        EXPECT_EQ(tintOf(format("{0}/Text", button)), white) << button;
    }
    whileHeld("TransitionPanel/pvp", [&] { EXPECT_EQ(tintOf("TransitionPanel/pvp/Locked"), white); });
    EXPECT_EQ(tintOf("TransitionPanel/pvp/Locked"), white);

    // The list has to be open for the rest of the test, as the locked ship row is in it.
    tapAndWait("TransitionPanel/quest");
    EXPECT_EQ(tintOf("TransitionPanel/quest_Selected/Icon"), white) << "the open tab's icon stays a picture";
    EXPECT_EQ(tintOf("TransitionPanel/quest_Selected/Text"), black) << "the open tab";
    EXPECT_EQ(colourOf("TransitionPanel/ship/Locked"), black);
    saveShot("navigation_locked_row");
    whileHeld("TransitionPanel/ship", [&] {
        saveShot("navigation_locked_row_held");
        EXPECT_EQ(tintOf("TransitionPanel/ship/Locked"), white) << "a held row";
        EXPECT_EQ(colourOf("TransitionPanel/ship/Locked"), white);
    });
    EXPECT_EQ(colourOf("TransitionPanel/ship/Locked"), black);
}

TEST_F(Panels, ALockedTabExplainsItselfAndUnlocksForGood) {
    tapAndWait("TransitionPanel/pvp");
    EXPECT_TRUE(showsText("Unlocks at level"));
    EXPECT_FALSE(showsText("Tournaments"));

    // Unlocks and locks again with no time run between. The tab must still open its list
    // afterwards, so a lock that returns does not close a tab once unlocked.
    server().push("update", "{'=flags.pvp_lock': 0}");
    server().push("update", "{'=flags.pvp_lock': 1}");
    tapAndWait("TransitionPanel/pvp");
    // The tooltip of the first tap must be gone too, since this looks at whichever tooltip is
    // current.
    EXPECT_FALSE(Tooltip::currentTooltip);
    EXPECT_TRUE(showsText("Tournaments"));
}

} // namespace
} // namespace tw
