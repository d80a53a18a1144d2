/*
 * Drives the whole client by taps and waits in virtual time. A journey loads the bootstrap scene,
 * waits until the game is in view, then goes on in steps that tap, wait for a condition and let
 * the interface settle. Waits for a condition go through `waitUntil`, which turns a timeout into
 * an error naming the screen and the top window.
 */
#include "support/game/Journey.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "game/startup/GameController.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/downloads/ResourceDownloader.h"
#include "support/game/InterfaceChecks.h"

#include <thread>

namespace tw {
namespace {

constexpr char kNoBundles[] = R"({"levels": ["tutorial", "base"], "bundles": {"tutorial": [], "base": []}})";

} // namespace

Journey::Journey(const EngineTestOptions& screen)
    : WithScreens(standin::Options(), GameTestOptions{.engine = screen, .spawnDrivers = false}) {
    // Many journeys cut, stall or take down a server on purpose, and the loss of its connection is an error.
    tolerateErrors("] Connection closed!");
    if (screen.mountBundles) {
        standin().setDataFile("bundles.json", kNoBundles);
    }
}

void Journey::launch() {
    Scenes::loadNow(GameController::BootstrapScreen);
    runFrames(2);
}

void Journey::start() {
    launch();
    waitForGame();
}

void Journey::startAs(const std::string& profile) {
    useProfile(profile);
    start();
}

void Journey::relaunch() {
    closeClient();
    start();
}

// False between two screens too. A ready screen can still lie behind the splash screen or the
// fader, so all the conditions have to hold at once.
bool Journey::isInGame() const {
    const Ref<IGUIScreen> screen = gui()->currentScreen();
    return screen && screen->isReady() && !Scenes::find(GameController::BootstrapScreen) && !SplashScreen::current() &&
           !SceneObject::findActive("faderScreen");
}

void Journey::waitForGame() {
    waitUntil([this] { return isInGame(); });
}

void Journey::waitUntil(const std::function<bool()>& condition, float limitSeconds) {
    if (!runUntil(condition, limitSeconds)) {
        throw Error("The journey is stuck " + describeScreen());
    }
}

std::string Journey::screenName() const {
    const Ref<IGUIScreen> screen = gui()->currentScreen();
    return screen ? screen->name() : std::string();
}

std::string Journey::describeScreen() const {
    return format("on the screen '{0}'{1}, with the window '{2}' on top", screenName(),
                  SplashScreen::current() ? " behind the splash screen" : "", topWindowName());
}

void Journey::suspendFor(int seconds, int calendarShiftSeconds) {
    waitForNetwork();
    Application::setPaused(true);
    // The clock moves while the application is paused, so the whole gap is there on resuming:
    // `suspendFor(60, 3600)` puts the time a minute on and the UTC offset an hour up, on top of
    // any earlier shift.
    clock()->advance(TimeSpan::fromSeconds(seconds));
    clock()->setUtcOffset(clock()->utcOffset() + TimeSpan::fromSeconds(calendarShiftSeconds));
    Application::setPaused(false);
}

void Journey::press(std::string_view path) {
    tap(path);
    waitForInterface();
}

void Journey::openTheChestsShown() {
    // One tap a round, the continue button before the chest. After 40 rounds this returns without
    // an error, even with the screen still up.
    for (int taps = 0; taps < 40 && screenName() == "BoosterScreen"; ++taps) {
        for (const char* button : {"BoosterScreen/_continueButton", "ChestPlace"}) {
            if (canTap(button)) {
                tap(button);
                break;
            }
        }
        runSeconds(1);
    }
}

void Journey::dismissRefusal(std::string_view text) {
    waitUntil([&] { return showsText(text); });
    waitForInterface();
    press("MessageBoxWindow/okButton");
}

void Journey::comeBackAfterTheLoss(float limitSeconds) {
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); }, limitSeconds);
    waitForInterface();
    EXPECT_TRUE(showsText("The connection was lost."));
    tap("MessageBoxWindow/okButton");
    // Just after the tap the old game can still count as in game, and `waitForGame` alone would
    // return at once.
    waitUntil([&] { return !isInGame(); });
    waitForGame();
}

void Journey::openWindowWith(std::string_view button, std::string_view window) {
    press(button);
    waitUntil([&] { return topWindowName() == window; });
    waitForInterface();
}

void Journey::fightShownBattle(float settleSeconds) {
    // The arena may have to be downloaded first.
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    // The condition itself plays: each check taps, runs 0.2 seconds and then looks for the end
    // window.
    waitUntil(
        [&] {
            tapAt(Vec2(900, 700));
            runSeconds(0.2f);
            return topWindowName() == "BattleEndWindow";
        },
        240);
    waitForInterface();
    runSeconds(settleSeconds);
}

void Journey::lookAtEachShape(const std::string& view) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1560, 720}}) {
        resizeScreen(width, height);
        waitForInterface();
        runSeconds(0.5f);
        saveShot(format("{0}_{1}x{2}", view, width, height));
        // A failure added here does not end the test, so the second shape is looked at even when
        // the first has faults.
        for (const std::string& fault : InterfaceChecks::faultsShown(*this)) {
            ADD_FAILURE() << view << " at " << width << "x" << height << ": " << fault;
        }
    }
}

// Between two files the download thread has nothing in flight, and yet it is not done.
void Journey::waitForNetwork() {
    const Ptr<IResourceDownloader> downloader = service<IResourceDownloader>();
    do {
        StandInTest::waitForNetwork();
        std::this_thread::yield();
    } while (!downloader->isIdle() && standin().heldWebRequests() == 0);
}

} // namespace tw
