/*
 * Checks how a graphics quality is picked, saved and applied, and what follows from it for the
 * frame rate and the warming of shaders. The quality manager is started by hand with initManager,
 * so a test can first look at or change the saved settings. The outcome is read from the manager,
 * from the engine's quality level and from the settings, which must all agree.
 */
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Application.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/model/IGameModel.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/quality/QualityManager.h"
#include "game/graphics/quality/ShadersWarmUpHelper.h"
#include "graphics/SeaScene.h"

namespace tw {
namespace {

using QualityTest = SeaScene;
using testing::HasSubstr;

TEST_F(QualityTest, TheDeviceIsRatedOnlyAtTheFirstStart) {
    const auto manager = service<IQualityManager>().as<QualityManager>();
    EXPECT_FALSE(currentGraphicsSettings());
    manager->initManager();
    EXPECT_TRUE(service<IGameSettings>()->created());
    EXPECT_EQ(service<IGameSettings>()->settings()->graphics_quality,
              manager->getRecommendedQuality(QualitySettings::rateDevice()));
    if (text::contains(Graphics::deviceName(), "llvmpipe")) {
        EXPECT_EQ(service<IGameSettings>()->settings()->graphics_quality, Quality::Low) << "a software rasteriser";
    }

    chooseQuality(Quality::Ultra);
    EXPECT_EQ(manager->quality(), Quality::Ultra);
    EXPECT_EQ(QualitySettings::level(), 3);
    EXPECT_EQ(currentGraphicsSettings()->OceanRTSize, GraphicsSettings::OceanRTSize::Full);
    EXPECT_TRUE(currentGraphicsSettings()->BloomEnabled) << "what a level omits keeps its default";

    // The ratings lie close to the borders between levels: 4.5 is still Low, 4.75 is Medium and 5
    // is High. Even a 9 gives High, so Ultra is not recommended for any of them.
    const std::pair<float, Quality> ratings[] = {
        {0, Quality::Low}, {4.5f, Quality::Low}, {4.75f, Quality::Medium}, {5, Quality::High}, {9, Quality::High}};
    for (const auto& [rating, quality] : ratings) {
        EXPECT_EQ(manager->getRecommendedQuality(rating), quality) << rating;
    }
}

TEST_F(QualityTest, ASavedLevelThatThisVersionLacksGivesWayToTheDevicesOwn) {
    const auto manager = service<IQualityManager>().as<QualityManager>();
    const Ptr<IGameSettings> settings = service<IGameSettings>();
    constexpr int kLaterVersionsLevel = 7;
    // The cast stores a number that none of the levels has. It must be saved before initManager,
    // which reads it and has to replace it.
    settings->settings()->graphics_quality = static_cast<Quality>(kLaterVersionsLevel);
    settings->save();
    manager->initManager();
    const Quality own = manager->getRecommendedQuality(QualitySettings::rateDevice());
    EXPECT_EQ(manager->quality(), own);
    EXPECT_EQ(QualitySettings::names()[QualitySettings::level()], enumName(own));
    // Loading the file again proves that the replacement was also written back and not just used
    // in memory.
    EXPECT_EQ(service<IGameModel>()->localLoad<GameSettingsLocal>(GameSettings::SAVE_FILE)->graphics_quality, own);
    EXPECT_THAT(logText(), HasSubstr("The saved graphics quality '7' is unknown"));
}

TEST_F(QualityTest, TheFrameRateRisesUnderAFingerWhereTheLevelAllowsIt) {
    spawn("DynamicFramerateController: {}");
    chooseQuality(Quality::Low);
    Input::pressTouch(0, {});
    runFrames(2);
    // The finger is down, yet Low stays at 30. The same touch gives 60 as soon as the level is
    // High.
    EXPECT_EQ(Application::targetFrameRate(), 30);
    chooseQuality(Quality::High);
    runFrames();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Input::releaseTouch(0, {});
    runFrames(3);
    // After the release the rate sinks by one each frame, 60 to 57 in three. Sixty frames more
    // would pass below zero, so the 30 that follows shows the floor.
    EXPECT_EQ(Application::targetFrameRate(), 57);
    runFrames(60);
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(QualityTest, ShadersAreWarmedOnceWhenLoadingHasFinished) {
    ShadersWarmUpHelper::init();
    for (int start = 0; start < 2; ++start) {
        service<IEventDispatcher>()->executeEventImmediately("GameController.FinishedLoading");
        runFrames(2);
    }
    const std::string log = logText();
    // This has to hold first: if the text were missing, find and rfind would both return npos and
    // the next check would pass.
    ASSERT_THAT(log, HasSubstr("Shaders were warmed."));
    EXPECT_EQ(log.find("Shaders were warmed."), log.rfind("Shaders were warmed."));
}

} // namespace
} // namespace tw
