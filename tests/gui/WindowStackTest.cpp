/*
 * Opens, covers, hides and closes windows and screens in a scripted game and checks what is left
 * visible, loaded, paused or blocked. The fixture adds its own window and scenes and starts the
 * game before each test body, which then begins on the screen named Stage. Steps go through the
 * GUI manager, the screen manager or the effects service, and the interface is usually given time
 * to settle before the checks. A Ref kept from an earlier step tells whether its object still
 * lives, while the shared list of heard events tells in which order things were reported.
 */
#include "base/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/gui/core/views/GUIScreen.h"
#include "game/platform/InitStatHelper.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notice : public GUIDialog {
    TW_CLASS(Notice, GUIDialog);
};
TW_TABLE(Notice) {}

// The fixture adds no content for this class, so loading it takes the failing path with the
// missing dialog error.
class Homeless : public GUIDialog {
    TW_CLASS(Homeless, GUIDialog);
};
TW_TABLE(Homeless) {}

class Deck : public GUIScreen {
    TW_CLASS(Deck, GUIScreen);

    // Deck, Hold and Cabin all carry this component, so the back key leads to the previous screen
    // from each of them once no window takes it.
    void onBackButton() override { guiManager->openPreviousScreen(); }
};
TW_TABLE(Deck) {}

struct ModeProbe : Component, IModePanel {
    void applyUIMode(UIMode mode, bool letterboxed) override {
        // Each call replaces the result of the one before, and letterboxing gives false whatever
        // the mode holds.
        shown = !letterboxed && hasFlags(mode, UIMode::Bottom_Transition);
    }

    bool shown = false;
};

class WindowStackTest : public ScriptedScreenTest {
protected:
    WindowStackTest() {
        ComponentClasses::add<Notice, Deck>();
        // Three screens share this body, so they differ only in their name and in the mapping
        // below.
        const std::string screen = "children: [{use: Kit/Screen, Deck: {}}]";
        addContent({{"GUI/Dialogs/Notice.yaml", "{extends: Kit/Dialog, Notice: {}}"},
                    {"Scenes/Deck.scene.yaml", screen},
                    {"Scenes/Hold.scene.yaml", screen},
                    {"Scenes/Cabin.scene.yaml", screen},
                    {"Scenes/Sea.scene.yaml", "children: [{name: Landmark, active: false}]"},
                    {"Scenes/Cove.scene.yaml", "children: [{name: Sand}]"}});
        // Opening Deck with "ashore" loads Cove; without a condition it gets Sea. Landmark is
        // inactive in the Sea scene, so finding it active later shows that the screen's parameter
        // switched it on.
        mapScreen("{'scene': 'Deck', 'condition': {'calm': 'Sea', 'ashore': 'Cove'}, 'parameters': ['Landmark']}");
        // Hold names no environment. Opened from Deck, it goes on using Sea.
        mapScreen("{'scene': 'Hold', 'mergeEnvironment': true}");
        mapScreen("{'scene': 'Cabin', 'condition': {'any': 'Cove'}}");
        startGame();
    }

    Ref<Notice> open(const std::string& name, bool modal = false) {
        const Ref<Notice> window = gui()->loadWindow<Notice>();
        // The name has to be set before the window is shown, because the events report it and the
        // tap paths begin with it.
        window->setName(name);
        window->show(modal);
        waitForInterface();
        return window;
    }

    void goTo(const std::string& screen) {
        gui()->openScreen(screen);
        waitForInterface();
    }

    void listen(const List<std::string>& events) {
        for (const std::string& event : events) {
            // An entry reads "event:name", and nothing follows the colon when the payload holds no
            // string, as in "no_dialogs_opened:". The listener captures the shared list itself and
            // not the fixture.
            service<IEventDispatcher>()->addEventListener(event, [heard = heard, event](const Payload& name) {
                heard->push_back(event + ":" + name.valueOr(std::string()));
            });
        }
    }

    static List<std::string> loadedScenes() {
        List<std::string> names = Scenes::all().map([](const Ref<Scene>& scene) { return scene->name(); });
        // PermanentObjects is left out of the lists, and sorting frees the expectations from the
        // order of loading.
        names.remove("PermanentObjects");
        names.sort();
        return names;
    }

    void tapBackdrop() { tapAt({20, 384}); }

    Ptr<IGameEffects> effects = service<IGameEffects>();
    Ptr<SharedList<std::string>> heard = make<SharedList<std::string>>();
};

} // namespace

TEST_F(WindowStackTest, ModePanelsOfTheScenesHearTheModeWhileInactiveAndThoseOfTemplatesDoNot) {
    const Ref<ModeProbe> hidden = SceneObject::create("Hidden")->addComponent<ModeProbe>();
    hidden->object()->setActive(false);
    const Ptr<SceneObject> original = SceneObject::createTemplate("Original");
    const Ref<ModeProbe> unplaced = original->addComponent<ModeProbe>();
    // This panel is destroyed before the mode changes, so the announcement has to get past one
    // that has gone.
    const Ref<ModeProbe> gone = SceneObject::create("Gone")->addComponent<ModeProbe>();
    gone->object()->destroy();

    effects->letterboxing(0);
    effects->unLetterboxing(0);
    // A probe starts at false and turns true only when it is told of a mode, so true proves that
    // the inactive object was reached.
    EXPECT_TRUE(hidden->shown);
    EXPECT_FALSE(unplaced->shown);
}

TEST_F(WindowStackTest, AWindowHidesTheOneBelowAndPausesTheGameUntilTheLastIsGone) {
    const Ref<ModeProbe> panel = SceneObject::create("Panel")->addComponent<ModeProbe>();
    // A scale of 2 tells a restored value from a plain reset to 1.
    Time::setTimeScale(2);
    const Ref<Notice> lower = open("Lower");
    const Ref<Notice> upper = open("Upper");
    EXPECT_FALSE(lower->isShowed());
    EXPECT_TRUE(gui()->isGameOnPause());
    EXPECT_LT(Time::timeScale(), 0.01f);
    EXPECT_FALSE(panel->shown);

    // Listening starts after both windows are open, so the first "dialog_showed" in the list
    // already comes from Upper's closing.
    listen({"dialog_showed", "dialog_closed", "no_dialogs_opened"});
    tap("Upper/_closeButton");
    waitForInterface();
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower->isShowed());

    tapBackdrop();
    waitForInterface();
    // The exact order counts: Lower is reported as shown, twice, before Upper is reported as
    // closed, and "no_dialogs_opened" comes only after the last window.
    EXPECT_THAT(*heard, ElementsAre("dialog_showed:Lower", "dialog_showed:Lower", "dialog_closed:Upper",
                                    "dialog_closed:Lower", "no_dialogs_opened:"));
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_TRUE(panel->shown);

    effects->letterboxing(0);
    EXPECT_FALSE(panel->shown);
    effects->unLetterboxing(0);
    EXPECT_TRUE(panel->shown);
}

TEST_F(WindowStackTest, AFreshWindowIgnoresClosesAndAModalOneTheBackdrop) {
    const Ref<Notice> window = gui()->loadWindow<Notice>();
    // Loading a window blocks input by itself, and the block lasts until the window has been
    // shown.
    EXPECT_TRUE(effects->inputBlocked());
    window->show(true);
    // A quarter of a second is enough to lift the block but not to end the time in which the
    // window ignores closes, so the button and okHandle() below do nothing.
    runSeconds(0.25f);
    EXPECT_FALSE(effects->inputBlocked());
    tap("Notice/_closeButton");
    window->okHandle();
    waitForInterface();
    tapBackdrop();
    // A second window covers this one and goes again, which must bring the modal one back and not
    // close it.
    open("Over")->close();
    waitForInterface();
    ASSERT_TRUE(window && window->isShowed());

    // Being modal keeps out the backdrop only; the back key still closes the window once it is no
    // longer fresh.
    pressBack();
    waitForInterface();
    EXPECT_FALSE(window);
}

TEST_F(WindowStackTest, AWindowThatNeverAppearsLeavesNoBlock) {
    // A failed load gives an empty reference, and it must take back whatever it had begun: no
    // block and no stack entry may stay.
    EXPECT_FALSE(gui()->loadWindow<Homeless>());
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("'GUI/Dialogs/Homeless' is missing!")));
    EXPECT_FALSE(effects->inputBlocked());
    EXPECT_EQ(gui()->currentWindowStackSize(), 0);

    // This window is closed without ever being shown, so the close has to lift the block that
    // loading took.
    gui()->loadWindow<Notice>()->close(true, false);
    runFrames(3);
    EXPECT_FALSE(effects->inputBlocked());
}

TEST_F(WindowStackTest, DeferredOpeningsRunOneForEachCloseAndNotInAReset) {
    open("First");
    for (const std::string name : {"Second", "Third"}) {
        // The name is captured by value because the callback runs long after its turn of the loop
        // has ended.
        gui()->enqueueDialog([name] {
            const Ref<Notice> window = service<IGUIManager>()->loadWindow<Notice>();
            window->setName(name);
            window->show();
        });
    }
    pressBack();
    waitForInterface();
    EXPECT_EQ(topWindowName(), "Second");
    // First's closing lets only Second open. A stack of 1 shows that Third still waits for the
    // next close.
    EXPECT_EQ(gui()->currentWindowStackSize(), 1);

    // The reset removes Second, and that must not count as the close that Third is waiting for.
    gui()->reset();
    waitForInterface();
    EXPECT_THAT(SceneObject::findAllOfType<Notice>(true), IsEmpty());
}

TEST_F(WindowStackTest, TouchesAndTheBackKeyWaitForEveryReasonToGo) {
    const Ref<Notice> window = open("Notice");
    effects->blockInput(true, {}, BlockSender::ShopModel);
    // ShopModel blocks twice but is released by name only once. That release and the call without
    // a sender free everything except ClientUI's own block.
    effects->blockInput(true, {}, BlockSender::ShopModel);
    effects->blockInput(false, {}, BlockSender::ClientUI);
    EXPECT_TRUE(SceneObject::findActive("activityIndicator"));
    effects->unblockInput(BlockSender::ShopModel);
    effects->unblockInput();
    EXPECT_FALSE(canTap("Notice/_closeButton"));
    // The press comes while ClientUI still blocks, so it has to be lost: the window's button can
    // be tapped afterwards.
    pressBack();

    effects->unblockInput(BlockSender::ClientUI);
    EXPECT_TRUE(canTap("Notice/_closeButton"));
    EXPECT_FALSE(SceneObject::findActive("activityIndicator"));
    // Input is free by now, yet this lock alone must keep the back key from closing the window.
    service<IEventDispatcher>()->executeEventImmediately("one_element_interactive_lock", true);
    pressBack();
    waitForInterface();
    EXPECT_TRUE(window);
}

TEST_F(WindowStackTest, AScreenComesBackWithTheWindowThatWasOpenOnIt) {
    const Ref<Notice> window = open("Notice");
    gui()->openScreen<Deck>("ashore", [heard = heard](Ref<Deck> deck) { heard->push_back(deck->name()); });
    // Hold is asked for while Deck is still opening, and that request is dropped: only Deck and
    // its Cove are loaded.
    gui()->openScreen("Hold");
    waitForInterface();
    EXPECT_THAT(*heard, ElementsAre("Deck"));
    EXPECT_THAT(loadedScenes(), ElementsAre("Cove", "Deck"));
    // The window is hidden but still alive, waiting with its screen. Its pause does not follow to
    // Deck, where time runs at 1.
    EXPECT_FALSE(window->isShowed());
    EXPECT_EQ(Time::timeScale(), 1);

    // Deck is already on top, so the stack gains no second entry, but without "ashore" its
    // environment changes from Cove to Sea.
    gui()->openScreen<Deck>();
    waitForInterface();
    EXPECT_THAT(gui()->screenNamesStack(), ElementsAre("Stage", "Deck"));
    EXPECT_THAT(loadedScenes(), ElementsAre("Deck", "Sea"));
    EXPECT_TRUE(SceneObject::findActive("Landmark"));

    pressBack();
    waitForInterface();
    EXPECT_THAT(loadedScenes(), ElementsAre("Stage"));
    // Stage returns with its window, and the window's pause returns too, until the close button
    // ends it.
    EXPECT_TRUE(gui()->isGameOnPause());
    tap("Notice/_closeButton");
    waitForInterface();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(WindowStackTest, AWindowLeftHiddenOnTheScreenBelowClosesFromTheNextScreen) {
    // As a list whose entry started a battle closes once the battle's screen is up.
    const Ref<Notice> list = open("List");
    // Hiding is not closing: the window stays with Stage when Hold opens.
    list->hide();
    goTo("Hold");
    listen({"dialog_closed"});
    list->close(true, false);
    waitForInterface();
    EXPECT_FALSE(list);
    EXPECT_THAT(*heard, ElementsAre("dialog_closed:List"));

    const Ref<Notice> over = open("Over");
    over->close();
    // There is no wait between closing Over and the back press, and the press must still reach the
    // screen, as the final stack holds only Stage.
    pressBack();
    waitForInterface();
    EXPECT_THAT(gui()->screenNamesStack(), ElementsAre("Stage"));
    EXPECT_EQ(gui()->currentWindowStackSize(), 0) << "the closed window does not come back with its screen";
}

TEST_F(WindowStackTest, GoingBackPastAScreenReloadsTheEnvironmentThatItShared) {
    goTo("Deck");
    const Ref<Scene> sea = Scenes::find("Sea");
    goTo("Hold");
    EXPECT_TRUE(sea);
    goTo("Cabin");
    const Ref<Notice> window = open("Notice");

    // The list names the screens to pass over: from Cabin the way back skips Hold and ends at
    // Deck. Cove must then make way for Sea, and the window opened on Cabin goes with its screen.
    gui()->openPreviousScreen({"Hold"});
    waitForInterface();
    EXPECT_THAT(gui()->screenNamesStack(), ElementsAre("Stage", "Deck"));
    EXPECT_THAT(loadedScenes(), ElementsAre("Deck", "Sea"));
    EXPECT_FALSE(window);
}

TEST_F(WindowStackTest, ASetScreenBecomesTheOnlyOneUnlessVetoed) {
    const Ptr<IScreenManager> screens = service<IScreenManager>();
    // Returning false refuses the opening, here for Hold alone.
    screens->onCheckSceneOpen.push_back([](const std::string& name) { return name != "Hold"; });
    goTo("Deck");
    listen({"try_open_screen"});
    screens->setScreen("Hold");
    expectError("Scene Hold load stopped by quest system");
    screens->setScreen("Cabin");
    runSeconds(0.5f);
    // Cabin was set as well but is not in the list, so the event tells of the refused opening
    // only.
    EXPECT_THAT(*heard, ElementsAre("try_open_screen:Hold"));
    // Stage and Deck were below, and setting a screen drops them both, unlike opening one.
    EXPECT_THAT(gui()->screenNamesStack(), ElementsAre("Cabin"));

    gui()->openPreviousScreen();
    expectError("You are trying to close the last screen in stack!");
}

TEST_F(WindowStackTest, EachStartOfTheGameReportsItsFirstScreenAndTheRestartMarkFollowsTheFirst) {
    // The requests are read afresh at each call, so the count covers every scene report since the
    // start and back() is the latest.
    const auto scenesReported = [this] {
        List<Json> scenes;
        for (const auto& request : http().requests("/event")) {
            const Json event = Json::parse(request->body);
            if (event["type"] == "run.step.client.scene") {
                scenes.push_back(event);
            }
        }
        return scenes;
    };
    const Ptr<IScreenManager> screens = service<IScreenManager>();
    InitStatHelper::init();
    screens->setScreen("Deck");
    screens->setScreen("Hold");
    // Two screens were set, but only the first is reported.
    ASSERT_EQ(scenesReported().count(), 1);
    EXPECT_EQ(scenesReported().back()["scene/pd"], "Deck");
    EXPECT_FALSE(scenesReported().back().contains("restart/ui8")) << "the first start is no restart";

    // What the bootstrap does when the game starts again.
    InitStatHelper::setSceneOpenedSended(false);
    // With the mark cleared, the next screen is reported again, now with a restart field of 1,
    // which the first report lacked altogether.
    screens->setScreen("Cabin");
    ASSERT_EQ(scenesReported().count(), 2);
    EXPECT_EQ(scenesReported().back()["scene/pd"], "Cabin");
    EXPECT_EQ(scenesReported().back()["restart/ui8"], 1);
    waitForInterface();
}

TEST_F(WindowStackTest, AnEnvironmentLoadedAheadWaitsUnseenForItsScreenAndGoesWhenAnotherOpens) {
    const Ptr<IScreenManager> screens = service<IScreenManager>();
    screens->preloadScreenEnvironment("Deck");
    runFrames(2);
    const Ref<Scene> sea = Scenes::find("Sea");
    ASSERT_TRUE(sea);
    // The scene is in memory but held back from drawing until its screen opens.
    EXPECT_EQ(sea->drawing(), SceneDrawing::Held);
    EXPECT_TRUE(screens->checkScreenEnvironmentLoaded("Deck"));
    screens->setScreen("Deck");
    waitForInterface();
    EXPECT_EQ(Scenes::find("Sea"), sea) << "it is not loaded again";
    EXPECT_EQ(sea->drawing(), SceneDrawing::Always);

    // Cove is Cabin's environment and is loaded beside Sea. Hold then opens in place of Cabin and
    // carries Sea on, so Cove has no user left and goes.
    screens->preloadScreenEnvironment("Cabin");
    runFrames(2);
    EXPECT_THAT(loadedScenes(), ElementsAre("Cove", "Deck", "Sea"));
    screens->setScreen("Hold");
    waitForInterface();
    EXPECT_THAT(loadedScenes(), ElementsAre("Hold", "Sea"));
}

// A handler that throws half-way through opening a window has nobody left to show it or to let go of its blocks.
TEST_F(WindowStackTest, ATouchWhoseHandlerThrowsLeavesNoBlockAndNoUnfinishedWindow) {
    const Ref<Button> button =
        spawn("{name: Thrower, size: 200, Image: {}, Button: {}}", GUICanvasGlobalContainer::globalCanvas())
            ->getComponent<Button>();
    // Three blocks are taken before the throw: one by the loading window, one for ClanEvent and
    // one for ClientUI. The failed touch has to undo the first two and leave ClientUI's, whose
    // flags differ.
    button->onClick += [gui = gui(), effects = effects] {
        gui->loadWindow<Notice>();
        effects->blockInput(false, true, BlockSender::ClanEvent);
        effects->blockInput(true, false, BlockSender::ClientUI);
        throw Error("The map has no key ''");
    };
    tap("Thrower");
    expectError("(in a touch on PermanentObjects/");
    EXPECT_EQ(gui()->currentWindowStackSize(), 0);
    EXPECT_TRUE(effects->inputBlocked()) << "a request's block waits for its answer";
    effects->unblockInput(BlockSender::ClientUI);
    EXPECT_FALSE(effects->inputBlocked());

    // A window that an earlier touch began to open stays, covered or not.
    const Ref<Notice> earlier = gui()->loadWindow<Notice>();
    button->onClick.clear();
    button->onClick += [] { throw Error("Something else"); };
    const Ptr<PointerEventData> touch = make<PointerEventData>();
    // The loading window blocks touches, so the click is sent straight to the button instead of
    // being tapped.
    PointerEvents::send(button->object(), PointerEvent::Click, *touch);
    expectError("Something else");
    // This window was loaded outside the failed touch, so it must still be there to show.
    earlier->show(true);
    waitForInterface();
    EXPECT_TRUE(earlier && earlier->isShowed());
}

} // namespace tw
