#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIBuildingMediator.h"
#include "game/battle/entry/mediators/GUITimerBattleMediator.h"
#include "game/battle/entry/prepare/BattlePrepareCarouselHeroPortrait.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/battle/entry/prepare/HateMark.h"
#include "game/battle/entry/preview/BattlePresenter.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/battle/entry/tactics/FactionTacticElement.h"
#include "game/battle/entry/tactics/TacticsWindow.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/server/requests/HeroRequests.h"
#include "support/battle/Enemies.h"
#include "support/battle/HeroCards.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The veteran's team is Marlow, Yrsa and Nalu.
class BattleWindows : public ScreenTest {
protected:
    // Needs a started game. A second call in one test begins with an empty outcome list and a new
    // presenter, so what the first window reported cannot satisfy the later checks. The handlers
    // are attached before init, so an event raised while the window opens is recorded too.
    void prepare(const List<std::string>& enemies = {"marine", "pikeman"}) {
        _outcomes->clear();
        _presenter = IoCHelper::instantiate<BattlePreparePresenter>();
        _presenter->onNext += note("next");
        _presenter->onClose += note("close");
        // The handler holds the shared list and not the fixture, so it stays valid however long
        // the presenter lives. The flag becomes a word, which lets a test tell the debug button
        // from the ordinary one.
        _presenter->onAutoBattle +=
            [outcomes = _outcomes](bool isDebug) { outcomes->push_back(isDebug ? "debug" : "auto"); };
        _presenter->init({.enemies = enemiesNamed(enemies), .isAutoBattleActive = true, .isAutoBattleEnabled = true});
        waitForInterface();
    }
    // Both the list and the word are captured by value, so the action can be handed to any
    // presenter, also from a lambda that runs later.
    Action<> note(const std::string& outcome) {
        return [outcomes = _outcomes, outcome] { outcomes->push_back(outcome); };
    }
    // Waiting after the tap lets a window that the tap opens or closes settle before the next path
    // is looked up.
    void press(std::string_view path) {
        tap(path);
        waitForInterface();
    }
    // The list has to be named because a hero can have a card in the team and another in the
    // carousel. A tap in `_scrollRect` asks to add the hero, a tap in `_teamList` takes the hero
    // out. The half second keeps two calls from counting as one double tap.
    void pressCard(std::string_view list, const std::string& hero) {
        tap(heroCard(objectAt(list), hero));
        runSeconds(0.5f);
    }
    const List<std::string>& outcomes() const { return *_outcomes; }
    /// The ids of the team's cards, in their order.
    List<std::string> teamShown() {
        List<std::string> ids;
        for (const Ref<HeroPortrait>& card : objectAt("_teamList")->getComponentsInChildren<HeroPortrait>()) {
            ids.push_back(card->hero.as<PlayerHero>()->id);
        }
        return ids;
    }

    // Belongs to the latest prepare and is null before the first one.
    Ptr<BattlePreparePresenter> _presenter;
    // Shared with the handlers made in prepare and note; prepare empties it in place, so handlers
    // made earlier keep writing to the same list.
    Ptr<SharedList<std::string>> _outcomes = make<SharedList<std::string>>();
};

TEST_F(BattleWindows, OnlyAChangedTeamIsSavedAndAFourthHeroIsRefused) {
    startGame();
    prepare();
    // Three heroes already fill the team, so this tap must change nothing, and the start that
    // follows has nothing to save.
    pressCard("_scrollRect", "bram");
    press("_startBattleButton_affordable");
    EXPECT_THAT(outcomes(), ElementsAre("next"));
    EXPECT_THAT(standin().requests("set_team"), IsEmpty());

    prepare();
    // Taking marlow out first frees the place. The others move up and bram joins at the end, which
    // gives yrsa, nalu, bram.
    pressCard("_teamList", "marlow");
    pressCard("_scrollRect", "bram");
    // Closing saves a changed team just as starting does, though the outcome is "close".
    press("_closeButton");
    EXPECT_THAT(outcomes(), ElementsAre("close"));
    EXPECT_EQ(standin().player("heroes.team").dump(), R"(["yrsa","nalu","bram"])");
}

// A saved member who is recovering stays out of the team. The order that the player is making outlives a change of
// the roster, which drops only a member who can no longer fight, and the fight saves that order once.
TEST_F(BattleWindows, ATiredSavedMemberStaysOutAndAnUnsavedOrderOutlivesAChangeOfTheRoster) {
    const auto status = [&](const char* name) {
        return standin::Json{{"status", name}, {"stamina", 0}, {"stamina_timestamp", standin().now() + 600}};
    };
    standin().editPlayer({{"heroes", {{"by_id", {{"bram", status("recovery")}}}, {"=team", {"ashby", "bram"}}}}});
    startGame();
    prepare();
    EXPECT_THAT(teamShown(), ElementsAre("ashby"));
    // Ashby alone was kept, so two places are free and both taps succeed: one plus two makes
    // three.
    for (const char* hero : {"pip", "nalu"}) {
        pressCard("_scrollRect", hero);
    }
    ASSERT_THAT(teamShown(), ElementsAre("ashby", "pip", "nalu"));

    // Hobb is not in the team. If a push rebuilt the team from the saved one, pip and nalu would
    // vanish here, as neither has been saved yet.
    standin().push("hero_update", {{"heroes", {{"by_id", {{"hobb", {{"l", 16}}}}}}}});
    runSeconds(0.5f);
    EXPECT_THAT(teamShown(), ElementsAre("ashby", "pip", "nalu")) << "another hero's change";
    // Now the push concerns a member. Only nalu may go; the unsaved pip has to stay.
    standin().push("hero_update", {{"heroes", {{"by_id", {{"nalu", status("on_duty")}}}}}});
    runSeconds(0.5f);
    EXPECT_THAT(teamShown(), ElementsAre("ashby", "pip")) << "a member gone on duty";
    // Neither the taps nor the pushes may send the team; that waits for the start.
    EXPECT_THAT(standin().requests("set_team"), IsEmpty());

    // Two heroes are fewer than three, so the start first asks for confirmation, and the team is
    // saved and the outcome reported after the OK.
    press("_startBattleButton_affordable");
    press("SimpleWarningWindow/okButton");
    EXPECT_THAT(outcomes(), ElementsAre("next"));
    EXPECT_EQ(standin().requests("set_team").size(), 1U);
    EXPECT_EQ(standin().player("heroes.team").dump(), R"(["ashby","pip"])");
}

TEST_F(BattleWindows, AFoeIsShownOnlyAtADoubleTapAndTheTeamStaysAlone) {
    startGame();
    prepare();
    // A single tap. Its half second of waiting also separates it from the pair below, which would
    // otherwise begin one tap early.
    pressCard("_enemiesList", "pikeman");
    EXPECT_FALSE(SceneObject::findOfType<HeroInfoScreen>());
    // The point is worked out once so that both taps land on the same spot with no waiting between
    // them; pressCard would put half a second there and make them two single taps.
    const Vec2 foe = pointOn(heroCard(objectAt("_enemiesList"), "pikeman"));
    tapAt(foe);
    tapAt(foe);
    EXPECT_TRUE(runUntil([] { return bool(SceneObject::findOfType<HeroInfoScreen>()); }));
    EXPECT_EQ(standin().player("heroes.team").dump(), R"(["marlow","yrsa","nalu"])");
}

// A lesson that waits for the window points at its cards at once.
TEST_F(BattleWindows, ThePreparationIsReadyOnlyOnceItsInventoryShowsCards) {
    startGame();
    // One entry for each ready event of this window, holding the number of carousel cards that
    // existed at that moment.
    List<int> cardsWhenReady;
    // Listening must begin before prepare, since the event is raised while the window opens. The
    // handler refers to a local list, so it is disposed of as soon as the window is up.
    const Ptr<IDisposable> listening =
        service<IEventDispatcher>()->addEventListener(GlobalEventsName::DialogReady, [&](const Payload& name) {
            if (name.valueOr<std::string>("") == "BattlePrepareWindow") {
                cardsWhenReady.push_back(SceneObject::findAllOfType<BattlePrepareCarouselHeroPortrait>().count());
            }
        });
    prepare();
    listening->Dispose();
    // Stops the test when no event came, because front needs at least one entry. Only the first
    // event is judged: cards that appear by a second one would be too late.
    ASSERT_FALSE(cardsWhenReady.empty());
    EXPECT_GT(cardsWhenReady.front(), 0);
}

TEST_F(BattleWindows, ATeamThatCannotBeSavedDoesNotFight) {
    startGame();
    prepare();
    // The team has to differ from the saved one, otherwise no set_team is sent and the refusal
    // below is never met.
    pressCard("_teamList", "marlow");
    pressCard("_scrollRect", "bram");
    standin().refuse("set_team", "hero_not_owned");
    press("_startBattleButton_affordable");
    // A refused save ends the preparation with "close" and never with "next". The window queue and
    // the input must both be free again, or the player would be stuck behind the message.
    EXPECT_THAT(outcomes(), ElementsAre("close"));
    EXPECT_TRUE(showsText("could not be saved"));
    EXPECT_FALSE(gui()->blockWindowQueue());
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

TEST_F(BattleWindows, AShortTeamIsConfirmedAndTheLastButtonPressedCounts) {
    standin().editPlayer({{"heroes", {{"=team", {"marlow"}}}}});
    startGame();
    prepare();
    // The debug button is switched on by hand so that the tap can reach it.
    SceneUtils::findChildRecursive(objectAt("_startButtons"), "_startAutoBattleButtonDebug")->setActive(true);
    press("_startAutoBattleButtonDebug");
    // Cancelling the question reports nothing and must also forget which button had asked it.
    press("SimpleWarningWindow/cancelButton");
    EXPECT_THAT(outcomes(), IsEmpty());
    press("_startBattleButton_affordable");
    press("SimpleWarningWindow/okButton");
    // One word, and not "debug": the confirmed start is that of the second button.
    EXPECT_THAT(outcomes(), ElementsAre("next"));
}

TEST_F(BattleWindows, AHiredCopyOfATeamHeroStaysOutUntilThatHeroLeaves) {
    const standin::Json copy{{"id", "nalu"}, {"l", 20}, {"stamina", 100}, {"expired_at", standin().now() + 3600}};
    standin().editPlayer({{"heroes", {{"=team", {"nalu"}}}}, {"mercs", {{"1:2001:nalu", copy}}}});
    startGame();
    prepare();
    // Nalu is in the team, so the tap on the hired card is refused although two places are free;
    // the count stays at 1.
    pressCard("_scrollRect", "nalu");
    EXPECT_EQ(objectAt("_teamList")->childCount(), 1);
    saveShot("BattlePrepareWindowMercenary");

    // Once the hero has left, the same carousel tap succeeds. The team is then saved under the key
    // of `mercs` and not under the hero id, which shows that the copy was taken.
    pressCard("_teamList", "nalu");
    pressCard("_scrollRect", "nalu");
    press("_closeButton");
    EXPECT_EQ(standin().player("heroes.team").dump(), R"(["1:2001:nalu"])");
}

TEST_F(BattleWindows, ALockHidesEveryStartButtonOfTheTacticsWindowToo) {
    startGame();
    prepare();
    // Locked before the tactics window exists, so that window has to pick up the lock as it opens.
    _presenter->lockMe("dialog/general/button/battle_unavailable", LockReason::Error);
    press("_tacticsButton");
    EXPECT_TRUE(showsText("UNAVAILABLE"));
    EXPECT_FALSE(showsText("Fight!"));
    EXPECT_FALSE(showsText("Auto-battle"));

    // Unlocked while the tactics window is open, so its buttons have to come back without
    // reopening it.
    _presenter->unlockMe();
    // The window's name in the path picks its own button. Starting from here must close both
    // windows, hence the empty name of the top window below.
    press("TacticsWindow/_startAutoBattleButton_affordable");
    EXPECT_THAT(outcomes(), ElementsAre("auto"));
    EXPECT_EQ(topWindowName(), "");
}

/// The blocks of the tactics window, in their order: each block's hero count, flexible width and whether it shows its
/// tactic.
std::vector<std::tuple<int, float, bool>> tacticBlocks() {
    std::vector<std::tuple<int, float, bool>> blocks;
    // The tactics window must be open already, as the result of the search is used at once.
    const auto window = SceneObject::findOfType<TacticsWindow>();
    for (const Ref<FactionTacticElement>& block : window->getComponentsInChildren<FactionTacticElement>()) {
        blocks.emplace_back(block->heroCount(), block->getComponent<LayoutElement>()->flexibleWidth(),
                            block->showsTactic());
    }
    return blocks;
}

TEST_F(BattleWindows, TheTacticsWindowWidensASharedTacticOnlyBesideOthers) {
    standin().editPlayer({{"heroes", {{"=team", {"bram", "pip", "marlow"}}}}});
    startGame();
    prepare();
    press("_tacticsButton");
    // All three heroes share one tactic, so there is a single block. Its width stays 1 although it
    // holds three heroes, because no other block stands beside it.
    EXPECT_THAT(tacticBlocks(), ElementsAre(std::tuple(3, 1.0f, true)));
}

TEST_F(BattleWindows, TheTacticsWindowShowsTheHeroesOfATacticThatTheCatalogueLacks) {
    // The stream is a temporary, so the file is closed at the end of this statement, before update
    // reads the libraries again. A stream creates no folders, so `factions` has to exist by now.
    std::ofstream(service<IWritableStorage>()->writablePath() + "/factions/neutral.json")
        << R"({"faction": "neutral", "tactic": "lost_art", "parameters": {}})";
    service<IHeroesLibrary>()->update();
    standin().editPlayer({{"heroes", {{"=team", {"yrsa", "bram", "pip"}}}}});
    startGame();
    prepare();
    press("_tacticsButton");
    // Bram and pip share a tactic: two heroes, width 2. Yrsa's block has one hero, width 1 and no
    // tactic to show, yet it is still there. The pair comes first although yrsa leads the team.
    EXPECT_THAT(tacticBlocks(), ElementsAre(std::tuple(2, 2.0f, true), std::tuple(1, 1.0f, false)));
    saveShot("TacticsWindowLostTactic");
}

// With nobody in the team only the tab of every faction is left, without a bar for one tab. It opens on the first
// faction's tactic at its three levels; a tap on another faction's icon puts that faction's three in their place and
// moves the ring to its icon.
TEST_F(BattleWindows, AnEmptyTeamOpensTheTacticsOfEveryFaction) {
    standin().editPlayer({{"heroes", {{"=team", standin::Json::array()}}}});
    startGame();
    prepare();
    press("_tacticsButton");
    const Ref<SceneObject> window = SceneObject::findOfType<TacticsWindow>()->object();
    // Reads the names of the active panels only, so panels that are merely hidden do not count. It
    // looks at the window anew on each call, which lets the same check run before and after the
    // tap.
    const auto panels = [&] {
        List<std::string> names;
        for (const Ref<SceneObject>& panel : window->findDescendant("tacticsList")->children()) {
            if (panel->activeSelf()) {
                names.push_back(panel->findDescendant("tacticName")->getComponent<Text>()->text());
            }
        }
        return names;
    };
    // Gives the name of each icon whose ring is on; a list and not a single name, so that a ring
    // left behind on the old icon would show up.
    const auto ringed = [&] {
        List<std::string> factions;
        for (const Ref<SceneObject>& icon : window->findDescendant("factionIconsList")->children()) {
            if (icon->findDescendant("Selector")->activeSelf()) {
                factions.push_back(icon->name());
            }
        }
        return factions;
    };
    EXPECT_FALSE(window->getComponentInChildren<TabPanel>(true)->object()->activeSelf());
    EXPECT_TRUE(window->findDescendant("allTactics")->activeSelf());
    EXPECT_FALSE(window->findDescendant("factionTactics")->activeSelf());
    const List<std::string> buttonTexts =
        window->findDescendant("_startButtons")->getComponentsInChildren<Text>().map([](const Ref<Text>& label) {
            return label->text();
        });
    EXPECT_TRUE(buttonTexts.contains("Capture")) << "the battle button's text";
    EXPECT_FALSE(buttonTexts.contains("Fight!"));
    EXPECT_THAT(panels(), ElementsAre("Broadside I", "Broadside II", "Broadside III"));
    EXPECT_THAT(ringed(), ElementsAre("tidewell"));

    tap(window->findDescendant("factionIconsList")->findDescendant("native")->findDescendant("Icon"));
    // The tap changes panels within the open window, so a couple of frames are enough.
    runFrames(2);
    EXPECT_THAT(panels(), ElementsAre("Second Wind I", "Second Wind II", "Second Wind III"));
    EXPECT_THAT(ringed(), ElementsAre("native"));
    EXPECT_TRUE(showsText("Reefborn"));
    saveShot("TacticsWindowAllFactions");
}

TEST_F(BattleWindows, ThePanelsExplainThemselves) {
    startGame();
    // Set up without prepare, because the hints need a modifier and an enemy buff, and because
    // auto-battle is enabled here but not marked active, unlike in prepare.
    IoCHelper::instantiate<BattlePreparePresenter>()->init({.enemies = enemiesNamed({"marine"}, 1),
                                                            .isAutoBattleEnabled = true,
                                                            .modifier = "fog",
                                                            .enemyBuffs = {{"hero_hp", 0.155f}}});
    // The buff of 0.155 is 15.5 percent and is expected as 15: the fraction is cut off, not
    // rounded up to 16.
    const StringMap<std::string> hints{{"_weightButton", "stronger than the enemy"},
                                       {"_modifierObj", "20% more likely"},
                                       {"_enemyBuffs", "Health +15%"},
                                       {"_startAutoBattleButtonLocked", "from level 5"}};
    for (const auto& [panel, hint] : hints) {
        press(panel);
        runFrames(3);
        EXPECT_TRUE(showsText(hint)) << panel;
        // A tap away from the panel ends each round before the next panel is pressed.
        tap("TitlePlate");
    }
}

TEST_F(BattleWindows, APreparationWithoutACountdownOrAHardModeMarkSkipsThem) {
    startGame();
    prepare();
    const Ref<BattlePrepareWindow> window = SceneObject::findOfType<BattlePrepareWindow>();
    for (const char* part : {"_timerText", "_hardMode"}) {
        SceneUtils::findChildRecursive(window->object(), part)->destroy();
    }
    // Lets the destruction take effect, so the setters below meet a window that truly lacks both
    // parts.
    runFrames(1);
    // A running and a finished countdown are both tried, with the hard mode mark set between them;
    // the window must survive all three calls.
    window->setTimer(60);
    window->setHardModeView();
    window->setTimer(0);
    runFrames(1);
    EXPECT_EQ(topWindowName(), "BattlePrepareWindow");
}

TEST_F(BattleWindows, AnEventThatEndsClosesThePreparationOnce) {
    startGame();
    prepare();
    // The tactics window is opened on top first, so the ending event has two windows to clear
    // away.
    press("_tacticsButton");
    _presenter->closeWithWarningBox("dialog/general/button/battle_unavailable");
    press("prepareButton");
    press("MessageBoxWindow/okButton");
    // Several things could report the end here, the event, the button and the message box, but the
    // list must hold exactly one "close".
    EXPECT_THAT(outcomes(), ElementsAre("close"));
    EXPECT_EQ(topWindowName(), "");
}

TEST_F(BattleWindows, HateIsSummedUpOverTheEnemyParty) {
    startGame();
    // The helper for enemies is used merely to get a hero object for bram; no window is needed for
    // this check.
    const Ptr<GOHero> bram = enemiesNamed({"bram"})[0];
    EXPECT_EQ(getHateStatus(enemiesNamed({"odo"}), bram), HateStatus::Neutral);
    // Members with different relations are combined: this party gives Hates, the pikeman alone
    // gives HatedBy, and a pikeman with a marine gives Both. The second pikeman in the last party
    // changes nothing.
    EXPECT_EQ(getHateStatus(enemiesNamed({"marine", "odo", "hobb"}), bram), HateStatus::Hates);
    EXPECT_EQ(getHateStatus(enemiesNamed({"pikeman"}), bram), HateStatus::HatedBy);
    EXPECT_EQ(getHateStatus(enemiesNamed({"pikeman", "marine", "pikeman"}), bram), HateStatus::Both);
}

TEST_F(BattleWindows, AHoldThatEndsOnNoHeroIsLogged) {
    startGame();
    prepare();
    const Ref<BattlePrepareWindow> window = SceneObject::findOfType<BattlePrepareWindow>();
    // Two holds are ended by hand, one with an empty payload and one with an enemy hero in the
    // enemies' list; a single error is expected for the pair.
    window->onItemHeldCancel({}, Payload{}, objectAt("_teamList")->getComponent<ItemsListView>());
    window->onItemHeldCancel({}, enemiesNamed({"pikeman"})[0], objectAt("_enemiesList")->getComponent<ItemsListView>());
    expectError("unknown hero type");
}

TEST(TimedBattles, TheCountdownHintWaitsForTheLastFiveMinutesOfAnEventThatEnds) {
    // An empty value, which the function gives when there is no delay to wait for.
    const std::optional<int> now;
    // Up to 300 seconds left there is no delay. Above that the delay is the time left minus 300:
    // 301 gives 1, 600 gives 300 and 31535999 gives 31535699. One second more, 31536000, gives
    // none again, and so does the negative time.
    const List<std::pair<int, std::optional<int>>> cases{{200, now},           {300, now},      {301, 1}, {600, 300},
                                                         {31535999, 31535699}, {31536000, now}, {-5, now}};
    for (const auto& [secondsLeft, delay] : cases) {
        EXPECT_EQ(GUITimerBattleMediator::timerHintDelay(secondsLeft), delay) << secondsLeft;
    }
}

// A site that the player's document holds without its data has no times to fight for.
TEST_F(BattleWindows, ASiteWithoutItsDataIsNotFought) {
    standin().editPlayer({{"pvp_buildings", {{"by_id", {{"trading_post_region_1", {{"-building_data", nullptr}}}}}}}});
    startGame();
    GUIBuildingMediator::open("trading_post_region_1", make<BattleFlowParameters>(), {});
    // Time simply passes here, since no window is expected to open.
    runSeconds(1);
    expectError("Building trading_post_region_1 has no data");
    // The missing data must be noticed before the server is asked for a preview.
    EXPECT_THAT(standin().requests("battle_preview"), IsEmpty());
}

TEST_F(BattleWindows, ThePreviewEndsInAFightOrACancel) {
    startGame();
    // Each round builds its own presenter with both handlers attached. The list is not cleared
    // between the rounds, so the order of the buttons is the order of the outcomes.
    for (const char* button : {"_fightButton", "_closeButton"}) {
        const auto preview = IoCHelper::instantiate<BattlePresenter>();
        preview->onNext += note("next");
        preview->onCancel += note("cancel");
        preview->init(BattleType::Tutorial, "battle_1", enemiesNamed({"marine"}), nullptr);
        waitForInterface();
        press(button);
    }
    EXPECT_THAT(outcomes(), ElementsAre("next", "cancel"));
}

TEST_F(BattleWindows, ClosingTheEndWindowReleasesAnUnclaimedReward) {
    // The request to set a team serves only as a carrier: its reply brings 70 gold for the accruer
    // to hold back.
    standin().reply("set_team", {{"wealth", {{"+gold", 70}}}});
    startGame();
    const Ptr<IRecompenseAccruer> accruer = service<IRecompenseAccruer>();
    // Runs when the reply has come and passes the reward's handle on to the end window, which from
    // then on decides when it is released.
    const IRecompenseAccruer::OnHandle showEnd = [closed = note("close")](const Ptr<RecompenseHandle>& handle) {
        const auto presenter = IoCHelper::instantiate<BattleEndPresenter>();
        presenter->onClose += closed;
        presenter->show(make<BattleFlowParameters>(), make<BattleResult>(), BattleEndMode::Continue, handle);
    };
    accruer->sendWithDeferredAccrue(SMSetTeam({"bram"}), showEnd, {});
    runSeconds(2);
    // While the window is open the gold is still pending. Closing without claiming has to bring
    // the sum back to 0, or it would stay held back.
    EXPECT_EQ(accruer->totalPending()->gold, 70);
    press("_closeButton");
    EXPECT_EQ(accruer->totalPending()->gold, 0);
    EXPECT_THAT(outcomes(), ElementsAre("close"));
}

} // namespace
} // namespace tw
