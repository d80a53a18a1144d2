/*
 * Checks what happens around the application's start and end: which lifecycle hooks run and in
 * what order, how the splash screen changes its hints, and how the configuration's name decides
 * the kind of server. The hook tests replace the container's LifecycleHooks with recording
 * functions before any start-up object is spawned, then compare the recorded names in order. The
 * other two tests use the game's own services and need no such replacement.
 */
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/settings/ISettings.h"
#include "game/data/localization/ILocalization.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/lifecycle/InitializationHelper.h"
#include "support/game/GameTest.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>
#include <set>

namespace tw {
namespace {

using testing::ElementsAre;

// The hooks are free functions without arguments, so they record their runs in this shared list.
// It outlives a single test and has to be cleared before each use.
List<std::string> ran;

void first() {
    ran.push_back("first");
}

void failing() {
    ran.push_back("failing");
    throw Error("the hook failed");
}

void last() {
    ran.push_back("last");
}

void saving() {
    ran.push_back("saving");
}

void resumed() {
    ran.push_back("resumed");
}

class LifecycleTest : public GameTest {
protected:
    // Runs before the test's body, so the hooks are in place when the first helper is spawned.
    LifecycleTest() {
        ran.clear();
        const auto hooks = make<LifecycleHooks>();
        hooks->firstStartMethods = {first};
        // `failing` stands in the middle so that "last" proves the run went on after the
        // exception. `first` is in this list and the one above, hence its two entries in the
        // results below.
        hooks->firstStartHomeThreadMethods = {first, failing, last};
        // One hook may stand in several lists.
        hooks->applicationSuspendMethods = {saving};
        hooks->applicationAwakeMethods = {resumed};
        hooks->applicationQuitMethods = {saving};
        ioc().replace(hooks);
    }
};

TEST_F(LifecycleTest, OnlyTheFirstStartUpObjectRunsHooksAndAFailingHookStopsNoOther) {
    const Ref<SceneObject> helper = spawn("InitializationHelper: {}");
    // The first list runs while the object is spawned; the home thread's list has not run yet and
    // follows within the next frames.
    EXPECT_THAT(ran, ElementsAre("first"));
    const Ref<SceneObject> later = spawn("InitializationHelper: {}");
    runFrames(2);
    EXPECT_TRUE(helper);
    // The later helper has destroyed itself, so its reference reads as false, and it added nothing
    // to the record.
    EXPECT_FALSE(later);
    EXPECT_THAT(ran, ElementsAre("first", "first", "failing", "last"));
    expectError("the hook failed");

    ran.clear();
    for (const bool paused : {true, false, true}) {
        Application::setPaused(paused);
    }
    Application::onQuit()();
    // Pausing gives "saving", resuming "resumed", pausing again "saving", and the last "saving" is
    // from quitting, which runs even though the application is paused.
    EXPECT_THAT(ran, ElementsAre("saving", "resumed", "saving", "saving"));

    // Asked again by hand, the first helper runs its lists once more, and a later helper still runs nothing.
    Application::setPaused(false);
    ran.clear();
    helper->getComponent<InitializationHelper>()->intializeOnFirstRun();
    helper->getComponent<InitializationHelper>()->intializeOnFirstRunHomeThread();
    expectError("the hook failed");
    const Ref<SceneObject> third = spawn("InitializationHelper: {}");
    runFrames(2);
    EXPECT_FALSE(third);
    EXPECT_THAT(ran, ElementsAre("first", "first", "failing", "last"));
}

// Every hint shows once before any shows again, and a new list after a change of language does not start with the
// hint that is showing.
TEST_F(ScriptedScreenTest, TheSplashScreenCyclesThroughItsHints) {
    openStage();
    const int count = service<ILocalization>()->localesByPath(SplashScreen::HintLocalizationsKey).count();
    ASSERT_GE(count, 3);
    SplashScreen::show();
    runFrames(1);
    const Ref<Text> hint = objectAt("SplashScreen/_hintText")->getComponent<Text>();
    List<std::string> shown;
    // Takes one sample per period over two full rounds, so with 3 hints it would record 6 texts.
    for (int period = 0; period < 2 * count; ++period) {
        shown.push_back(hint->text());
        runSeconds(SplashScreen::HintChangeMilliseconds / 1000.0f);
    }
    for (int round = 0; round < 2; ++round) {
        // A set drops duplicates, so it reaches `count` only if no hint came twice within the
        // round.
        const std::set<std::string> cycle(shown.begin() + round * count, shown.begin() + (round + 1) * count);
        EXPECT_EQ(static_cast<int>(cycle.size()), count) << testing::PrintToString(shown);
    }
    // Sets the current locale anew, so the texts stay in the same language and can be compared. A
    // single change might avoid the old hint by luck, which is why it is tried 30 times.
    for (int change = 0; change < 30; ++change) {
        const std::string before = hint->text();
        const Ptr<ILocalization> localization = service<ILocalization>();
        localization->setLocale(localization->currentLocale(), false, true);
        EXPECT_NE(hint->text(), before);
    }
}

// Only the exact name counts as production; any case of "qa", or "dev" anywhere, counts as a developers' server.
TEST_F(GameTest, TheConfigurationNameTellsTheKindOfServer) {
    struct Case {
        const char* name;
        bool prod, dev, autoServer;
    };
    const Ptr<IGameController> controller = service<IGameController>();
    // Kept to be put back at the end. The checks in the loop are EXPECTs, which do not leave the
    // test, so a mismatch does not skip that step.
    const std::string packaged = service<ISettings>()->serverConfigurationName();
    for (const Case& c : {Case{"production", true, false, false}, Case{"Production", false, false, false},
                          Case{"QA", false, true, false}, Case{"qa2", false, false, false},
                          Case{"staging-DEV-2", false, true, false}, Case{"auto-server", false, false, true}}) {
        SCOPED_TRACE(c.name);
        service<ISettings>()->setServerConfigurationName(c.name);
        EXPECT_EQ(controller->serverConfigurationName(), c.name);
        EXPECT_EQ(controller->isProdServer(), c.prod);
        EXPECT_EQ(controller->isDevServer(), c.dev);
        EXPECT_EQ(controller->isAutoServer(), c.autoServer);
    }
    service<ISettings>()->setServerConfigurationName(packaged);
}

} // namespace
} // namespace tw
