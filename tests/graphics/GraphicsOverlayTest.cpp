#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/devtools/RuntimeGraphicsSettingsMenu.h"
#include "game/graphics/effects/ImageEffects.h"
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
    void TearDown() override { Time::setTimeScale(1); }

    void openTab(RuntimeGraphicsSettingsMenu::Tab tab) {
        if (!_menu->isWindowShown()) {
            _menu->toggleWindow();
        }
        _menu->showTab(tab);
        runFrames(2);
    }

    void tapOption(const std::string& row, const std::string& option) {
        tap("_window/List/_viewport/_content/" + row + "/Options/" + option);
        runFrames(2);
    }

    std::string titleOf(const std::string& row) const {
        return textAt("_window/List/_viewport/_content/" + row + "/Label");
    }

    Ref<RuntimeGraphicsSettingsMenu> _menu;
};

TEST_F(GraphicsOverlay, APausedGameStaysPausedAndTheInterfaceHidesWithoutTheOverlay) {
    _menu->setPaused(true);
    Time::setTimeScale(1);
    runFrames(1);
    EXPECT_EQ(Time::timeScale(), 0);

    _menu->setGuiEnabled(false);
    EXPECT_FALSE(GUICanvasGlobalContainer::globalCanvas()->enabled());
    EXPECT_TRUE(_menu->object()->getComponent<Canvas>()->enabled());
    _menu->setGuiEnabled(true);
    EXPECT_TRUE(GUICanvasGlobalContainer::globalCanvas()->enabled());
}

TEST_F(GraphicsOverlay, AChoiceWritesTheRuntimeSettings) {
    _menu->toggleWindow();
    _menu->showTab(RuntimeGraphicsSettingsMenu::Tab::Ocean);
    runFrames(2);
    tap("_window/List/_viewport/_content/Ocean RT Size/Options/Full");
    EXPECT_EQ(service<IRuntimeGraphicsSettings>()->graphicsSettings()->OceanRTSize,
              GraphicsSettings::OceanRTSize::Full);
    tap("_window/List/_viewport/_content/Ocean Reflections Override/Options/On");
    EXPECT_TRUE(service<IRuntimeGraphicsSettings>()->graphicsSettings()->OceanReflectionOverride);
}

TEST_F(GraphicsOverlay, ALayerListSwitchesNamedLayersAndKeepsTheBitsOfUnnamedOnes) {
    constexpr int kUnnamed = 30;
    ASSERT_TRUE(Layers::nameOf(kUnnamed).empty());
    const Ptr<GraphicsSettings::Data> settings = service<IRuntimeGraphicsSettings>()->graphicsSettings();
    settings->OceanReflectionLayerMask = 1 << Layers::kWater | 1 << kUnnamed;
    const std::string list = "Ocean Reflection Layer Mask";
    openTab(RuntimeGraphicsSettingsMenu::Tab::Ocean);
    EXPECT_EQ(titleOf(list), "(Show) " + list);

    tapOption(list, "Show");
    EXPECT_EQ(titleOf(list), "(Hide) " + list);
    tapOption(list, "Water");
    tapOption(list, "Default");
    EXPECT_EQ(settings->OceanReflectionLayerMask, 1 << Layers::kDefault | 1 << kUnnamed);

    tapOption(list, "Hide");
    EXPECT_EQ(titleOf(list), "(Show) " + list);
    EXPECT_EQ(settings->OceanReflectionLayerMask, 1 << Layers::kDefault | 1 << kUnnamed);
}

TEST_F(GraphicsOverlay, TheCameraTabEditsTheMainCamerasCullingMaskWhenThereArePostEffects) {
    openTab(RuntimeGraphicsSettingsMenu::Tab::Camera);
    EXPECT_EQ(_menu->object()->findDescendant("Main Camera Culling Mask"), nullptr);

    const Ref<Camera> camera = spawn("{Camera: {}}")->getComponent<Camera>();
    camera->cullingMask = Layers::kEverything;
    spawn("{ImageEffects: {}}")->getComponent<ImageEffects>()->MainCamera = camera;
    openTab(RuntimeGraphicsSettingsMenu::Tab::Camera);
    const std::string list = "Main Camera Culling Mask";
    tapOption(list, "Show");
    tapOption(list, "UI");
    EXPECT_EQ(camera->cullingMask.bits, Layers::kEverything & ~(1 << Layers::kUI));
}

} // namespace
} // namespace tw
