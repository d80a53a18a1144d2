#pragma once

#include "game/gui/core/IGUIManager.h"
#include "support/game/StandInTest.h"

namespace tw {

struct MappedScene;

/// What tests of screens and windows share: the sample data and texts, the permanent objects, and an empty screen,
/// "Stage", for windows to open over. A missing asset or text key is an error in the log, and so fails the test.
template <class Fixture>
class WithScreens : public Fixture {
public:
    static constexpr char kStage[] = "Stage";

    Ptr<IGUIManager> gui() const { return service<IGUIManager>(); }

    /// Lists one more screen in the scene map; only before the stage is opened.
    void mapScreen(std::string_view entryJson);
    /// For a test that needs no player; `startGame` does it otherwise.
    void openStage();

    /// Runs frames until fades and animations are over, the top window accepts a close and every button shown takes
    /// taps.
    void waitForInterface();

    /// Throws unless the top window is a T.
    template <class T>
    Ref<T> topWindow() const {
        const Ref<T> window = gui()->currentWindow().template as<T>();
        if (!window) {
            throw Error("The top window is '" + topWindowName() + "', not a " + typeName(typeid(T)));
        }
        return window;
    }
    /// Empty when none is open.
    std::string topWindowName() const;

    /// Fails for each label that leaves its box, and saves the picture for `./dev shots`.
    void checkLooks(const std::string& shotName);

protected:
    using Fixture::Fixture;

    void loadPermanentObjects();
};

/// Screens against the stand-in, whose real rules answer; `standin().reply` and `script` overrule them.
///
///     standin().editPlayer({{"=wealth.gold", 0}});
///     startGame();
///     IoCHelper::instantiate<SitesPresenter>()->open();
///     waitForInterface();
///     tap("SitesWindow/_claimButton");
class ScreenTest : public WithScreens<StandInTest> {
public:
    /// Logs in, takes the player's document and opens the stage. The rest of start-up does not run.
    void startGame();

protected:
    explicit ScreenTest(const std::string& profile = "veteran", const EngineTestOptions& screen = {});
};

/// Screens against `server()`, which the test plays by hand.
class ScriptedScreenTest : public WithScreens<GameTest> {
public:
    void startGame(std::string_view document = "{}");

protected:
    explicit ScriptedScreenTest(const EngineTestOptions& screen = {});
};

} // namespace tw
