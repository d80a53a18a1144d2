/*
 * Runs quest action kinds on a stage and judges them mostly by the nodes that complete. A kind is
 * usually followed by a 'node_end' of "a", so the log of nodes stays empty while the kind waits
 * and reads "a", "n" once it has ended. Two tables cover the short cases; the other tests drive
 * windows, scene elements, taps, server replies and battle portraits. Each run first completes the
 * nodes left by the one before and clears the log, so one test can run several lists in turn.
 */
#include "KindTest.h"
#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/heroes/GOHero.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/quest/tutorial/ElementDisabler.h"
#include "game/quest/tutorial/TutorialHand.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A dialog that adds nothing to its base, which the window triggers name as 'Notice'.
class Notice : public GUIDialog {
    TW_CLASS(Notice, GUIDialog);
};
TW_TABLE(Notice) {}

// The order matters: "a" is completed by an entry inside the list, and the node "n" only after its
// list has run to the end.
const List<std::string> kEnded = {"a", "n"};

class KindsTest : public KindTest {
protected:
    // The base constructor has already started the game here. Both the class and its content file
    // must be registered before the first openNotice, which loads the window by its type.
    KindsTest() {
        ComponentClasses::add<Notice>();
        addContent({{"GUI/Dialogs/Notice.yaml", "{extends: Kit/Dialog, Notice: {}}"}});
    }

    // Waits for the interface before returning, so a test sees the effects of the opening and not
    // a window still on its way in.
    Ref<Notice> openNotice() {
        const Ref<Notice> window = gui()->loadWindow<Notice>();
        window->show();
        waitForInterface();
        return window;
    }

    // Closes whichever window is current, so a test must have its own window on top when it calls
    // this.
    void closeTop() {
        gui()->currentWindow()->close(true, false);
        waitForInterface();
    }
};

TEST_F(KindsTest, TriggersEndOnTheirEventAndOnlyWhenItFits) {
    using Click = ItemsListView::ClickType;
    // Each misses once, when `miss` is given, and then ends on `hit` unless it never ends.
    const struct {
        const char* kind;
        const char* event;
        // An empty payload means that no miss is raised. The pairs show how a kind matches:
        // 'intro_shot_2' accepts "intro_shot" but not "intro_shot_22", a recovery of 2 accepts 3
        // but not 1, and level 5 refuses 6.
        Payload miss;
        Payload hit;
        // False for rows whose parameter matches nothing, such as an empty shot name: the hit is
        // raised all the same and must leave the node waiting.
        bool ends = true;
    } cases[] = {
        {"{'level_received_trigger': 5}", "level_up", 6, 5},
        {"{'battle_complete_trigger': 1}", "battle_complete", false, true},
        {"{'mission_started_trigger': 'sc_region_1'}", "mission_loaded", "sc_region_2", "sc_region_1"},
        {"{'heroes_recovery_trigger': 2}", "heroes_recovery_changed", 1, 3},
        {"{'shot_played': 'intro_shot_2'}", "new_shot_played", "intro_shot_22", "intro_shot"},
        {"{'shot_played': ''}", "new_shot_played", {}, "intro_shot", false},
        {"{'try_open_scene_trigger': 'sc_region_3'}", "try_open_screen", "sc_region_4", "sc_region_3"},
        {"{'close_screen_trigger': 'RegionScreen'}", "screen_closed", "Region", "RegionScreen"},
        {"{'open_screen_trigger': ['sc_region_1', 1, 1]}", "screen_ready", "sc_region_2", "sc_region_1.x"},
        {"{'portrait_interaction': 'Click'}", "hero_portrait_interact", Click::ClickHold, Click::Click},
        {"{'portrait_interaction': 0}", "hero_portrait_interact", {}, Click::None, false},
        {"{'close_dialog_trigger': ['Notice', 0, 1]}", "dialog_closed", "Other", "Notice"},
        {"{'team_quantity_change': 3}", "preview_team_change", List<std::string>{"x", "y"},
         List<std::string>{"x", "y", "z"}},
        {"{'sequence_end_trigger': []}", "sequences_end", {}, "intro"},
        {"{'scenes_loaded_trigger': []}", "SceneMapper.ScenesLoaded", {}, {}},
        {"{'gesture_close': []}", "gesture_close", {}, {}},
        {"{'gesture_showed': ['multi', 1]}", "gesture_showed", "Click", "MultiSelect"},
        {"{'gesture_success': [0, 0, 'click', 'Center', '0;0', 'Good']}", "gesture_success", "Circle", "ClickFree"},
    };
    for (const auto& test : cases) {
        run(std::string(test.kind) + ", {'node_end': 'a'}");
        // Without this check an empty miss would be raised too, and a kind such as
        // 'scenes_loaded_trigger', whose hit is itself empty, would end too early.
        if (!test.miss.empty()) {
            raise(test.event, test.miss);
        }
        // Checked for rows without a miss as well, where it shows that the trigger does not end
        // merely by being started.
        EXPECT_THAT(completed, IsEmpty()) << test.kind;
        raise(test.event, test.hit);
        EXPECT_EQ(completed, test.ends ? kEnded : List<std::string>()) << test.kind;
    }
}

// No event is raised in this test, so each row shows what the kind does on starting. A count of 0
// is already reached and ends at once, while a session number of 99 leaves the node parked.
TEST_F(KindsTest, KindsThatDecideAtOnceEndOrParkTheNode) {
    const struct {
        const char* kind;
        bool ends;
        // Empty when no error is expected. An error does not by itself park the node: of the rows
        // that report one, only 'swap_shop_items' also fails to end.
        const char* error;
    } cases[] = {
        {"{'session_received_trigger': 0}", true, ""},
        {"{'session_received_trigger': 99}", false, ""},
        {"{'played_time_received_trigger': 0}", true, ""},
        {"{'heroes_recovery_trigger': 0}", true, ""},
        {"{'team_quantity_change': 0}", true, ""},
        {"{'battle_end_closed': []}", true, ""},
        {"{'close_dialog_trigger': ['Notice', 1, 1]}", true, ""},
        {"{'close_dialog_trigger': ['Notice', 0, 1]}", false, ""},
        {"{'close_all_dialogs_trigger': [1, 1]}", true, ""},
        {"{'close_all_dialogs_trigger': [0, 1]}", false, ""},
        {"{'active_ui_element': 'Nowhere'}", false, ""},
        {"{'open_otherui_trigger': 'x'}", true, "this action is deprecated"},
        {"{'open_dialog': 'NoSuchWindow'}", true, "Dialog NoSuchWindow not found!"},
        {"{'close_dialog': []}", true, ""},
        {"{'clear_screen_stack': []}", true, ""},
        {"{'interact_with_object': ['m', 'o']}", true, "current screen is not a region"},
        {"{'interact_with_ui_trigger': ['Nowhere', 1]}", true, "element with path 'Nowhere' not found"},
        {"{'ui_elem_visible': ['Nowhere', 1, 1]}", true, "element with path 'Nowhere' not found"},
        {"{'set_scrollbar_value': ['Nowhere', 0.5]}", true, "element with path 'Nowhere' not found"},
        {"{'camera_fly': ['Nowhere', 2]}", true, "object with path 'Nowhere' not found"},
        {"{'swap_shop_items': ['a', 'b']}", false, "couldn't find shop window"},
        {"{'toggle_background_active': 1}", true, ""},
        {"{'set_team_on_client': []}", true, ""},
        {"{'set_camera_fov': ['NoCamera', 30]}", true, ""},
        {"{'change_material_keyword': ['FOAM', 1]}", true, ""},
        {"{'load_audio_group': 'NoGroup'}", true, ""},
        {"{'play_sequence': 'intro'}", true, "no sequence player in the scene"},
        {"{'hide_hand': 'h'}", true, ""},
        {"{'send_stat': 'step_1'}", true, ""},
        {"{'change_gesture_enabled': 0}", true, ""},
        {"{'show_battle_portrait_hand': ['h', 'Player', 'Click', 0]}", true, ""},
        {"{'add_player_rage': [50, 0]}", false, ""},
        {"{'full_player_rage_trigger': [100, 'GreatOrEqual', 1]}", false, ""},
    };
    for (const auto& test : cases) {
        // A row that parks its node does not disturb the next one, because run completes the nodes
        // still open before it starts the new list.
        run(std::string(test.kind) + ", {'node_end': 'a'}");
        EXPECT_EQ(completed, test.ends ? kEnded : List<std::string>()) << test.kind;
        if (*test.error) {
            expectError(test.error);
        }
    }
    // Catches errors from the rows that expect none, which the loop itself does not look at.
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(KindsTest, AWindowTriggerThatLivesOnReportsEachOpeningOnceAndFallsSilentWhenShutDown) {
    // The 'neverend' entry keeps the node open after "a" is reported, so the trigger can live on
    // and hear later openings. It also keeps "n" out of the log.
    run("{'open_dialog_trigger': ['Notice', 0, 1, 0]}, {'node_end': 'a'}, {'neverend': []}");
    openNotice();
    EXPECT_THAT(completed, ElementsAre("a"));
    raise("dialog_ready", "Notice"); // the same showing again: not heard
    EXPECT_THAT(completed, ElementsAre("a"));

    closeTop();
    openNotice();
    // Closing the window and opening it again makes a new showing, which is reported a second
    // time.
    EXPECT_THAT(completed, ElementsAre("a", "a"));

    // The node ends while the window is open; its closing must not wake the trigger.
    runner->completeAllQuestNodes("q");
    // The trigger's own end reports are counted in the log, from after the node was completed, so
    // the end of the node itself cannot be mistaken for the trigger waking.
    const int before = endsLogged("DialogOpenedTrigger");
    closeTop();
    openNotice();
    EXPECT_EQ(endsLogged("DialogOpenedTrigger"), before);
}

TEST_F(KindsTest, AWindowTriggerEndsAtOnceOnItsWindowWithoutListening) {
    openNotice();
    // The window is already open, so the trigger ends within run and no event has to be raised.
    run("{'open_dialog_trigger': ['Notice', 0, 1, 1]}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("Action 'DialogOpenedTrigger' with")));

    // The window from above is still open, so this trigger has something to wait for and ends when
    // closeTop removes it.
    run("{'close_all_dialogs_trigger': [0, 1]}, {'node_end': 'a'}");
    closeTop();
    EXPECT_EQ(completed, kEnded);
}

TEST_F(KindsTest, ACloseTriggerThatStartsWhileItsWindowClosesWaitsForTheClosing) {
    // Started before the queued "dialog_closed" is handled, and after it, while the closing animation still plays.
    for (const int framesBefore : {0, 1}) {
        openNotice();
        // Only starts the closing; unlike closeTop it does not wait, so the window is still on its
        // way out when the trigger starts.
        gui()->currentWindow()->close(true, true);
        for (int frame = 0; frame < framesBefore; ++frame) {
            tick();
        }
        run("{'close_dialog_trigger': ['Notice', 1, 1]}, {'node_end': 'a'}");
        // The same trigger ends at once when no such window is there, as the table of immediate
        // kinds shows. A window that is still closing must therefore count as present.
        EXPECT_THAT(completed, IsEmpty()) << framesBefore;
        waitForInterface();
        EXPECT_EQ(completed, kEnded) << framesBefore;
    }
}

TEST_F(KindsTest, AnElementTriggerWaitsForAnActiveElementAndLooksPastAnInactiveNamesake) {
    // The inactive Flag comes first, so a search that stopped at the first object of that name
    // would leave the node waiting.
    const Ref<SceneObject> deck = spawn("{name: Deck, children: [{name: Flag, active: false}, {name: Flag}]}");
    const Ref<SceneObject> hold = spawn("{name: Hold, children: [{name: Chest, active: false}]}");
    run("{'active_ui_element': 'Deck.Flag'}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);

    run("{'active_ui_element': 'Hold.Chest'}, {'node_end': 'a'}");
    EXPECT_THAT(completed, IsEmpty());
    // The element must be active before the event is raised: raise is handled at once, and the
    // trigger would otherwise find the chest still inactive.
    hold->children().front()->setActive(true);
    raise("otherui_refreshed");
    EXPECT_EQ(completed, kEnded);
}

TEST_F(KindsTest, ASwitchedOffElementStaysOffUntilSwitchedOn) {
    const Ref<SceneObject> mast = spawn("{name: Mast}");
    const Ref<SceneObject> sail = spawn("{name: Sail}");
    // The 0 switches Sail off, and Mast, named in the list, goes inactive with it.
    run("{'ui_elem_enabled': ['Sail', 0, ['Mast']]}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
    EXPECT_FALSE(mast->activeSelf());
    // No frame runs between this line and the check, so the activation has to be undone
    // immediately, not on a later update.
    sail->setActive(true);
    EXPECT_FALSE(sail->activeSelf());

    run("{'ui_elem_enabled': ['Sail', 1, []]}, {'node_end': 'a'}");
    EXPECT_TRUE(sail->activeSelf());
    // The component that holds the element off must be gone, or the next activation would be
    // undone again. Mast stays off because this run's list is empty.
    EXPECT_FALSE(sail->getComponent<ElementDisabler>());
    EXPECT_FALSE(mast->activeSelf());
}

TEST_F(KindsTest, AButtonTriggerEndsOnTheTapAndMayTakeTheButtonsOwnEffect) {
    const Ref<Button> button =
        spawn("{name: Bell, size: 300, Image: {}, Button: {}}", GUICanvasGlobalContainer::windowsContainer())
            ->getComponent<Button>();
    int rung = 0;
    button->onClick += [&rung] { ++rung; };
    // With 1 as the second value the trigger takes the tap for itself, so the handler that counts
    // rings is not called.
    run("{'interact_with_ui_trigger': ['Bell', 1]}, {'node_end': 'a'}");
    tap("Bell");
    EXPECT_EQ(completed, kEnded);
    EXPECT_EQ(rung, 0);
    // The trigger has ended, so another tap must not add to the log.
    tap("Bell");
    EXPECT_EQ(completed, kEnded);

    // This kind does not accept a tap on the button: the node goes on waiting until the tap at (5,
    // 5).
    run("{'check_click_trigger': []}, {'node_end': 'a'}");
    tap("Bell");
    EXPECT_THAT(completed, IsEmpty());
    tapAt({5, 5});
    runFrames(1);
    EXPECT_EQ(completed, kEnded);
}

TEST_F(KindsTest, ABlockedSceneStaysShutUntilItsNodeEnds) {
    // The block stands before the trigger in the list, so it is in place when the scene is
    // requested. The trigger still ends, since a refused attempt to open the scene counts as an
    // attempt.
    run("{'scene_open_block': ['sc_region_3', 1]}, {'try_open_scene_trigger': 'sc_region_3'}, {'node_end': 'a'}");
    service<IScreenManager>()->setScreen("sc_region_3");
    expectError("Scene sc_region_3 load stopped by quest system");
    settle();
    EXPECT_EQ(completed, kEnded);
    EXPECT_EQ(gui()->currentScreen()->name(), kStage);

    runner->completeAllQuestNodes("q");
    // The checks are asked directly instead of opening the scene. Each returns true to allow it,
    // so a block left behind by the completed node would make this fail.
    const auto& vetoes = service<IScreenManager>()->onCheckSceneOpen;
    EXPECT_TRUE(vetoes.all([](const auto& veto) { return veto("sc_region_3"); }));
}

TEST_F(KindsTest, AFlagIsSetOnTheServerAndARefusedBundlePartParksTheNode) {
    run("{'event': 'intro_seen'}, {'node_end': 'a'}");
    // The node waits for the server's reply. A flag refused as "disconnected" still lets it go on,
    // whereas the refused bundle part below reports its error and leaves the node parked.
    EXPECT_THAT(completed, IsEmpty());
    server().refuse("flag_set", "disconnected");
    settle();
    EXPECT_EQ(completed, kEnded);

    run("{'set_bundle_part': 'region_2'}, {'node_end': 'a'}");
    server().refuse("set_bundle_part", "not_allowed");
    settle();
    expectError("not_allowed");
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(KindsTest, ThePushQuestionIsAskedUntilItIsAnsweredOnce) {
    run("{'show_push_window': ['dialog/skip_tutorial/description', 0]}, {'node_end': 'a'}");
    waitForInterface();
    ASSERT_EQ(topWindowName(), "MessageBoxWindow");
    EXPECT_THAT(completed, IsEmpty());
    // Declining is an answer too: the node goes on, and the question counts as asked.
    tap("MessageBoxWindow/cancelButton");
    waitForInterface();
    EXPECT_EQ(completed, kEnded);

    // The same question again ends at once and opens no window, because the earlier answer is
    // remembered.
    run("{'show_push_window': ['dialog/skip_tutorial/description', 0]}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
    EXPECT_TRUE(topWindowName().empty());
}

TEST_F(KindsTest, AThirdPartyEventGoesOnTheBus) {
    // The listeners are not removed here and may outlive the test body, so they share ownership of
    // the list instead of referring to a local one.
    const auto heard = make<SharedList<std::string>>();
    for (const char* name : {"region_complete", "custom_thirdparty_events"}) {
        service<IEventDispatcher>()->addEventListener(name, [heard, name](const Payload& parameter) {
            heard->push_back(name + (":" + parameter.valueOr(std::string())));
        });
    }
    // With an empty second value the event goes out under its own name and without a text. With
    // 'first_win' it goes out as "custom_thirdparty_events" carrying that value, and the name
    // 'region_complete' is not heard again.
    run("{'send_event': ['region_complete', '']}, {'send_event': ['region_complete', 'first_win']}");
    settle();
    EXPECT_THAT(*heard, ElementsAre("region_complete:", "custom_thirdparty_events:first_win"));
}

TEST_F(KindsTest, AKeywordIsSwitchedOnTheSeaOfTheMapsWhichNameItTheirOwnWay) {
    const Ref<SceneObject> sea = spawn("{name: Ocean, use: Graphics/PlaneOcean}");
    // Fetches the material anew on each call, so the check follows the renderer even if its
    // material is replaced when the keyword changes.
    const auto glows = [&] { return sea->getComponent<MeshRenderer>()->material()->isKeywordEnabled("TIDEWELL_GLOW"); };
    run("{'change_material_keyword': ['TIDEWELL_GLOW', 1]}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
    EXPECT_TRUE(glows());
    run("{'change_material_keyword': ['TIDEWELL_GLOW', 0]}, {'node_end': 'a'}");
    EXPECT_FALSE(glows());
}

TEST_F(KindsTest, AScrollbarMovesAListThatHasNotYetToldItWhereItStands) {
    const Ref<SceneObject> list = spawn(
        "{name: Roll, use: Kit/VerticalList, size: [600, 400], ScrollRect: {_verticalScrollbar: _verticalScrollbar},"
        " children: [{name: _verticalScrollbar, use: Kit/Scrollbar, parent: ., fill: [~, 0, 0, 0]}]}",
        GUICanvasGlobalContainer::windowsContainer());
    const Ref<SceneObject> rows = list->findDescendant("_content");
    // Ten rows of 200 make 2000 of content in a view 400 high, which leaves about 1600 to scroll.
    // The check for more than 1000 therefore tells the end of the list from its top.
    for (int row = 0; row < 10; ++row) {
        spawn("{height: 200}", rows);
    }
    // The bar still shows 0, where a fresh bar stands, while the list is at its top.
    run("{'set_scrollbar_value': ['Roll._verticalScrollbar', 0]}, {'node_end': 'a'}");
    EXPECT_EQ(completed, kEnded);
    EXPECT_GT(RectTransform::of(rows)->anchoredPosition().y, 1000) << "the list is at its end";
}

/// The battle's portraits with no battle behind them: three of the player's heroes and three of the enemy's.
class PortraitHand : public KindTest {
protected:
    PortraitHand() {
        const Ref<BattleScreen> screen = spawn("extends: GUI/Screens/BattleScreen")->getComponent<BattleScreen>();
        // The screen is handed its services directly, since no battle is there to set it up.
        screen->init(service<IResourceManager>(), service<IGUIAnimation>(), service<IParticlePlayer>(),
                     service<IGameEffects>());
        int id = 0;
        for (const char* name : {"marlow", "pip", "ashby", "smuggler", "marine", "sable"}) {
            const auto hero = make<GOHero>();
            hero->HeroName = name;
            // The ids 0 to 2 go to the player and 3 to 5 to the enemy. The id is raised only in
            // the createPortrait call below, so the side is chosen from the hero's own id.
            hero->Side = id < 3 ? HeroSide::Player : HeroSide::Enemy;
            hero->BaseMaxHealth = 100;
            hero->setCurrentHealth(100);
            screen->createPortrait(id++, hero, false, name);
        }
        panel = screen->initiativePanel();
        runSeconds(0.5f);
    }

    /// The index in `portraits` of the one that holds the hand; -1 without a hand.
    static int pointedAt(const List<Ref<BattlePortrait>>& portraits) {
        // The loop runs only when there is exactly one hand. A second hand left behind gives -1,
        // just as none does, and so fails a test that expects an index.
        const List<Ref<TutorialHand>> hands = SceneObject::findAllOfType<TutorialHand>(true);
        for (int i = 0; i < portraits.count() && hands.count() == 1; ++i) {
            if (portraits[i]->object() == hands.front()->object()->parent()) {
                return i;
            }
        }
        return -1;
    }

    // Set by the constructor; the tests take each side's portraits from it.
    Ref<HeroesHealthPanel> panel;
};

TEST_F(PortraitHand, PassesOverADyingPortraitAndNeverComesBackToIt) {
    // The list is taken before any portrait is destroyed, so the indices keep their meaning while
    // portraits leave the panel.
    const List<Ref<BattlePortrait>> enemies = panel->getBattlePortraits(HeroSide::Enemy);
    // The 'neverend' entry keeps the node open, so the hand stays and can move from portrait to
    // portrait.
    run("{'show_battle_portrait_hand': ['h', 'Enemy', 'Click', 0]}, {'neverend': []}");
    EXPECT_EQ(pointedAt(enemies), 0);
    enemies[0]->destroyBattlePortrait();
    runFrames();
    EXPECT_EQ(pointedAt(enemies), 1) << "the dying portrait is still on screen until its animation ends";
    // Making the second portrait special drives the hand off it. The first is already dying, so
    // the hand has to go on to the third.
    enemies[1]->setSpecialActive(true);
    runFrames();
    EXPECT_EQ(pointedAt(enemies), 2) << "nor does a later move bring the hand back to it";
}

TEST_F(PortraitHand, OnThePlayersSideSkipsTheDeadAndTheInactive) {
    const List<Ref<BattlePortrait>> heroes = panel->getBattlePortraits(HeroSide::Player);
    // All three start out active, so that the two changes below are what rules out the first and
    // second heroes and only index 2 remains.
    for (const Ref<BattlePortrait>& hero : heroes) {
        hero->setIsPortraitActive(true);
    }
    heroes[0]->destroyBattlePortrait();
    heroes[1]->setIsPortraitActive(false);
    run("{'show_battle_portrait_hand': ['h', 'Player', 'Click', 0]}, {'neverend': []}");
    EXPECT_EQ(pointedAt(heroes), 2);
}

} // namespace
} // namespace tw
