/*
 * Checks the graphics overlay: the colour and text of its frame rate line, pausing, hiding the
 * interface, and writing choices to the runtime settings. The screen tests start the game, open
 * the overlay and keep a reference to it, then drive it through its methods or by taps on its
 * rows.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/devtools/RuntimeGraphicsSettingsMenu.h"
#include "game/graphics/quality/RuntimeGraphicsSettings.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

TEST(GraphicsOverlayFps, TheLineTurnsYellowBelowThirtyAndRedBelowTen) {
    struct Case {
        float fps;
        Color color;
    };
    for (const Case& each : {Case{45, Color::green()}, Case{25, Color::yellow()}, Case{8, Color::red()}}) {
        EXPECT_EQ(RuntimeGraphicsSettingsMenu::fpsColor(each.fps), each.color) << each.fps;
    }
    // The milliseconds follow from the rate: 1000 / 50 = 20.00.
    EXPECT_EQ(RuntimeGraphicsSettingsMenu::fpsLine(50), "FPS: 50.00 ms: 20.00");
}

class GraphicsOverlay : public ScriptedScreenTest {
protected:
    void SetUp() override {
        startGame();
        RuntimeGraphicsSettingsMenu::open();
        runFrames(2);
        _menu = SceneObject::findOfType<RuntimeGraphicsSettingsMenu>();
    }
    // The time scale is global and a paused menu leaves it at 0, which would freeze the tests that
    // follow.
    void TearDown() override { Time::setTimeScale(1); }

    Ref<RuntimeGraphicsSettingsMenu> _menu;
};

TEST_F(GraphicsOverlay, APausedGameStaysPausedAndTheInterfaceHidesWithoutTheOverlay) {
    _menu->setPaused(true);
    // Stands in for other code that sets the scale while the game is paused; one frame later the
    // menu must have put it back to 0.
    Time::setTimeScale(1);
    runFrames(1);
    EXPECT_EQ(Time::timeScale(), 0);

    _menu->setGuiEnabled(false);
    EXPECT_FALSE(GUICanvasGlobalContainer::globalCanvas()->enabled());
    // The overlay has a canvas of its own, so hiding the global one leaves the switch that brings
    // the interface back within reach.
    EXPECT_TRUE(_menu->object()->getComponent<Canvas>()->enabled());
    _menu->setGuiEnabled(true);
    EXPECT_TRUE(GUICanvasGlobalContainer::globalCanvas()->enabled());
}

TEST_F(GraphicsOverlay, AChoiceWritesTheRuntimeSettings) {
    _menu->toggleWindow();
    _menu->showTab(RuntimeGraphicsSettingsMenu::Tab::Ocean);
    // The rows have to exist before they can be tapped by path, so the window is opened, the tab
    // chosen and two frames run first.
    runFrames(2);
    tap("_window/List/_viewport/_content/Ocean RT Size/Options/Full");
    EXPECT_EQ(service<IRuntimeGraphicsSettings>()->graphicsSettings()->OceanRTSize,
              GraphicsSettings::OceanRTSize::Full);
    tap("_window/List/_viewport/_content/Ocean Reflections Override/Options/On");
    EXPECT_TRUE(service<IRuntimeGraphicsSettings>()->graphicsSettings()->OceanReflectionOverride);
}

} // namespace
} // namespace tw
