/*
 * Checks the image effects on a rendered sea scene by comparing screenshots: their mean colour,
 * brightness, sharpness or difference from a picture taken before the change. Most tests take a
 * reference picture, change one setting on the shared effects component and compare again, and
 * several undo the change to see the first picture return. Others follow whether the main camera
 * draws to its texture or straight to the screen, which depends on the effects in use and on the
 * screen being replaced. The settings, blur kernels and dynamic resolution are also tested on
 * their own, through numbers instead of pictures.
 */
#include "game/graphics/effects/ImageEffects.h"

#include "base/Fields.h"
#include "base/Json.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/graphics/effects/BlurPass.h"
#include "game/graphics/effects/BlurSettings.h"
#include "game/graphics/effects/DofAutofocus.h"
#include "game/graphics/effects/EnvironmentOverride.h"
#include "game/graphics/effects/ImageEffectsSettings.h"
#include "game/graphics/quality/GraphicsSettings.h"
#include "game/graphics/quality/IQualityManager.h"
#include "game/gui/core/IScreenManager.h"
#include "graphics/SeaScene.h"

namespace tw {
namespace {

using testing::HasSubstr;

class ImageEffectsTest : public SeaScene {
protected:
    /// Starts with every effect off.
    ImageEffectsTest() {
        openSea(Quality::Medium);
        // Opening the sea comes first, because the effects are switched off on the scene that it
        // sets up. The tests then turn on only what they measure.
        effects()->bloom.enabled = false;
        effects()->setLut({});
    }
};

TEST_F(ImageEffectsTest, BloomAndItsDirtyLensBrightenThePicture) {
    const float plain = pixels::brightness(pixels::average(shot("effect_none")));
    effects()->bloom.enabled = true;
    effects()->bloom.treshold = 0.5f;
    const float bloomed = pixels::brightness(pixels::average(shot("effect_bloom")));
    EXPECT_GT(bloomed, plain + 0.02f);
    // Bloom stays on, so the lens dirt is measured on top of it: the picture has to gain
    // brightness twice, by at least 0.02 and then by a further 0.001.
    effects()->bloom.isDirtyLenseEnabled = true;
    EXPECT_GT(pixels::brightness(pixels::average(shot("effect_dirty_lens"))), bloomed + 0.001f);
}

TEST_F(ImageEffectsTest, ADialogBlursTheSceneWithEveryFilterAndKeepsItsColours) {
    const Bitmap sharp = screenshot();
    effects()->setDofOverride(make<BlurSettings>());
    saveShot("effect_dialog_blur");
    for (const BlurFilter filter : enumValues<BlurFilter>()) {
        effects()->CurrentBlurFilter = filter;
        const Bitmap blurred = screenshot();
        // Each filter must cut the sharpness to less than a quarter and still keep the mean
        // colour, so a filter that darkens or tints the picture fails as well.
        EXPECT_LT(pixels::sharpness(blurred), pixels::sharpness(sharp) / 4) << enumName(filter);
        EXPECT_TRUE(pixels::isNear(pixels::average(blurred), pixels::average(sharp))) << enumName(filter);
    }
    effects()->setDofOverride(nullptr);
    // Once the override is gone the picture must be identical to the first, with no tolerance.
    EXPECT_EQ(pixels::difference(screenshot(), sharp), 0);
}

TEST_F(ImageEffectsTest, TheLastPictureStaysWhileAWindowHasSwitchedTheCameraOff) {
    const Color scene = pixels::average(screenshot());
    effects()->mainCameraEnabled = false;
    runFrames(2);
    EXPECT_FALSE(_camera->enabled());
    // The resize happens while the camera is off, so the kept picture has to fill the new size
    // without the camera being switched on to draw it again.
    resizeScreen(800, 450);
    EXPECT_TRUE(pixels::isNear(pixels::average(screenshot()), scene));
    EXPECT_EQ(effects()->currentResolution(), Vec2(800, 450));
    EXPECT_FALSE(_camera->enabled());
}

TEST_F(ImageEffectsTest, WithNoEffectOnTheMainCameraDrawsToTheScreenUntilOneComesOn) {
    openSea(Quality::Low);
    // Colour correction is the effect still to be turned off at this quality; with it gone nothing
    // needs the camera's texture, and targetTexture is null.
    effects()->colorCorrection.enabled = false;
    const Bitmap straight = screenshot();
    EXPECT_FALSE(_camera->targetTexture);
    EXPECT_EQ(effects()->currentResolution(), Vec2(960, 540));

    // The override is enough to bring the texture in, and its removal must release the texture and
    // give exactly the first picture again.
    effects()->setDofOverride(make<BlurSettings>());
    const Bitmap blurred = screenshot();
    EXPECT_EQ(_camera->targetTexture->name(), "Main Camera RT");
    EXPECT_LT(pixels::sharpness(blurred), pixels::sharpness(straight) / 4);
    effects()->setDofOverride(nullptr);
    EXPECT_EQ(pixels::difference(screenshot(), straight), 0);
    EXPECT_FALSE(_camera->targetTexture);

    // The texture keeps the last picture while a window hides the scene.
    effects()->mainCameraEnabled = false;
    runFrames(2);
    EXPECT_FALSE(_camera->enabled());
    // The picture now comes by way of the texture and not straight from the camera, so a tiny
    // difference is allowed.
    EXPECT_LT(pixels::difference(screenshot(), straight), 0.001f);
    effects()->mainCameraEnabled = true;
    runFrames(2);
    EXPECT_TRUE(_camera->enabled());
    EXPECT_FALSE(_camera->targetTexture);
}

/// The last pass reads the camera's picture texel for texel only while the two are as large: a smaller picture, as at a
/// lower resolution, would come out in blocks of repeated pixels.
TEST_F(ImageEffectsTest, APictureSmallerThanTheScreenIsStillScaledSmoothly) {
    effects()->colorCorrection.enabled = true;
    service<IQualityManager>()->settings()->CurrentSettings()->GeneralDownsample =
        GraphicsSettings::GeneralDownsample::Downsample2x2;
    // The changed downsampling takes effect through Initialize: the 960 by 540 screen then gets a
    // picture of 480 by 270.
    effects()->Initialize();
    const Bitmap picture = screenshot();
    ASSERT_EQ(effects()->currentResolution(), Vec2(480, 270));
    // Each texel doubled fills a pair of columns that starts at an even one: nearly all such pairs would match, where a
    // smooth scaling leaves about three in four alike.
    int pairs = 0;
    int alike = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Steps by two so that each pair starts at an even column, and checks x + 1 so that an odd
        // width never reads past the row.
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            ++pairs;
            alike += picture.at(x, y) == picture.at(x + 1, y) ? 1 : 0;
        }
    }
    // The limit lies between the two outcomes. At 960 by 540 there are 259200 pairs: about 194400
    // match when scaled smoothly, nearly all when texels are repeated, and the test allows fewer
    // than 220320.
    EXPECT_LT(alike, pairs * 0.85);
}

TEST_F(ImageEffectsTest, AutofocusBlursOnlyWhatLiesBehindTheDeepestHeroOnScreen) {
    const Bitmap sharp = screenshot();
    const auto focus = effects()->getComponent<DofAutofocus>();
    EXPECT_FALSE(focus->enabled()) << "there is no cutscene player";
    focus->FarStartOffset = 2;
    focus->FarEndOffset = 5;
    focus->FarCocRange = {1, 1};
    // Only the ship may decide the focus. The other two points lie far off, at z -300 and at x
    // 900, and would give another depth if they were counted.
    focus->focusOn({objectAt("Ship"), spawn("position: [0, 0, -300]"), spawn("position: [900, 0, 300]")}, false);
    // farStart is a fraction of the far clip plane, so multiplying by the plane turns it back into
    // a distance. That must be the ship's depth plus the FarStartOffset of 2.
    EXPECT_NEAR(effects()->dof.farStart * _camera->farClipPlane, _camera->worldToViewportPoint({9, 0, 5}).z + 2, 0.1f);

    const Bitmap focused = shot("effect_depth_of_field");
    EXPECT_LT(pixels::sharpness(focused), pixels::sharpness(sharp) * 0.9f);
    // The picture as a whole has lost sharpness, yet every pixel of row 40 must stay as it was,
    // which shows that the blur does not reach everything.
    for (int x = 0; x < sharp.width(); ++x) {
        ASSERT_TRUE(pixels::isNear(focused.at(x, 40), sharp.at(x, 40), 0.005f));
    }
}

TEST_F(ImageEffectsTest, LookupTablesAndGradingMapTheColours) {
    const Bitmap plain = screenshot();
    const Color mean = pixels::average(plain);
    effects()->setLut({true, make<Texture>(Bitmap(100, 3)), 1});
    EXPECT_LT(pixels::difference(screenshot(), plain), 0.004f) << "a texture of the wrong shape is the identity";
    // A 256 by 16 strip is read as 16 slices of 16 by 16. The blank one maps every colour to
    // black, and at a contribution of 0.5 half of the original remains, so the mean is halved.
    effects()->setLut({true, make<Texture>(Bitmap(256, 16)), 0.5f});
    EXPECT_TRUE(pixels::isNear(pixels::average(shot("effect_lookup_table")), mean * 0.5f));

    // The table is removed before grading is tested, otherwise both would change the colours at
    // once.
    effects()->setLut({});
    ColorGradingSettings grading;
    grading.enabled = true;
    effects()->setColorGrading(grading);
    EXPECT_LT(pixels::difference(screenshot(), plain), 0.006f) << "the default grading changes nothing";
    grading.basics.temperatureShift = 1;
    effects()->setColorGrading(grading);
    EXPECT_LT(pixels::average(shot("effect_grading")).b, mean.b - 0.03f);
    // A fresh value drops the temperature shift, so the mixer is measured alone.
    grading = {.enabled = true, .precision = ColorGradingPrecision::High};
    // Each row says how much red, green and blue an output channel takes. Output red is {0, 0, 1},
    // all blue, and output blue is all red, so the mean comes out with the two exchanged.
    grading.channelMixer.channels = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    effects()->setColorGrading(grading);
    runFrames();
    EXPECT_TRUE(pixels::isNear(pixels::average(screenshot()), {mean.b, mean.g, mean.r}));
}

TEST_F(ImageEffectsTest, ColourCorrectionFollowsItsCurvesAtRunTime) {
    const Color mean = pixels::average(screenshot());
    effects()->colorCorrection.enabled = true;
    // The curves as they come must leave the colours alone, so the change measured below is due to
    // the new curve.
    EXPECT_TRUE(pixels::isNear(pixels::average(screenshot()), mean, 0.005f));
    // A line from 0 to 0.5 halves green and leaves red and blue as they were. No Initialize
    // follows, so the effect has to notice the new curve by itself.
    effects()->colorCorrection.curves.green = AnimationCurve::linear(0, 0, 1, 0.5f);
    EXPECT_TRUE(pixels::isNear(pixels::average(shot("effect_correction")), {mean.r, mean.g / 2, mean.b}));
}

// The curves live in one texture that every bake fills again, so a change must show, and so must its undoing.
TEST_F(ImageEffectsTest, GradingCurvesAreBakedAgainOnEachChange) {
    const Color mean = pixels::average(screenshot());
    ColorGradingSettings grading;
    grading.enabled = true;
    grading.curves.red = AnimationCurve::linear(0, 0, 1, 0.5f);
    effects()->setColorGrading(grading);
    const Color halved = pixels::average(screenshot());
    EXPECT_TRUE(pixels::isNear(halved, {mean.r / 2, mean.g, mean.b}, 0.01f));
    effects()->setColorGrading({.enabled = true});
    EXPECT_TRUE(pixels::isNear(pixels::average(screenshot()), mean, 0.01f));
}

TEST_F(ImageEffectsTest, WaterDropsRunDownTheLens) {
    effects()->waterDrops.enabled = true;
    // The drops need time to form and run before there is anything to compare.
    runSeconds(3);
    const Bitmap wet = shot("effect_water_drops");
    effects()->waterDrops.enabled = false;
    const float change = pixels::difference(wet, screenshot());
    EXPECT_GT(change, 0.0002f);
    // The change has bounds on both sides: drops must be visible, but cover only a small part of
    // the picture.
    EXPECT_LT(change, 0.02f);
}

TEST_F(ImageEffectsTest, ApplyEffectBlursACopyAndLeavesTheQualitysFilter) {
    effects()->CurrentBlurFilter = BlurFilter::Kawase3Pass;
    Bitmap dot(16, 8, {0, 0, 0, 255});
    // A single white texel on black shows the spread of the blur directly: about 44 of 255 stays
    // at its place and about 26 reaches the next column.
    dot.at(4, 2) = {255, 255, 255, 255};
    const Bitmap blurred = effects()->ApplyEffect(make<Texture>(dot), TextureEffect::Blur)->bitmap();
    EXPECT_NEAR(blurred.at(4, 2).r, 44, 2);
    EXPECT_NEAR(blurred.at(5, 2).r, 26, 2);
    // The filter is shared with the blur of the scene, so a call that blurs a separate texture
    // must leave it as it was set.
    EXPECT_EQ(effects()->CurrentBlurFilter, BlurFilter::Kawase3Pass);
}

// A linear texture fetch between two texels returns both, mixed by its position, so one fetch can
// replace two taps. The pair's weight is their sum and its offset lies nearer the heavier one. At
// 4.2286 with weight 0.03095, the texel at 4 counts for about 0.0239 and the one at 5 for about
// 0.0071.
TEST_F(ImageEffectsTest, GaussianTapsAreFoldedInPairs) {
    const auto buffer = [] { return make<RenderTexture>(4, 4); };
    BlurPass blur(effects()->BlurShader);
    const std::tuple<BlurFilter, const char*, float, float> cases[] = {
        {BlurFilter::Gaussian7x7, "0", 0.44908f, 0.5380f},
        {BlurFilter::Gaussian13x13, "2", 0.03095f, 4.2286f},
        {BlurFilter::Gaussian17x17, "3", 0.01371f, 6.2705f},
    };
    for (const auto& [filter, pair, weight, offset] : cases) {
        // The pictures do not matter here and can be tiny, as only the weights and offsets that
        // the blur leaves in its material are read afterwards.
        blur.Blur(filter, *buffer(), buffer(), buffer());
        EXPECT_NEAR(blur.material().getFloat(std::string("_gWeight") + pair), weight, 1e-4f);
        EXPECT_NEAR(blur.material().getFloat(std::string("_gOffset") + pair), offset, 1e-3f);
    }
}

TEST_F(ImageEffectsTest, EachKernelsPassWithItsWeightsWrittenInBlursAsTheWeightedPass) {
    const Graphics::KeptDrawing drawing;
    Bitmap dot(8, 32, {0, 0, 0, 255});
    dot.at(4, 16) = {255, 255, 255, 255};
    const auto picture = make<Texture>(dot);
    // Draws the dot with one pass of the material and returns the red values of column 4 from row
    // 8 to row 24. Those are 17 values, 8 on either side of the dot in row 16, which is as far as
    // the widest kernel reaches.
    const auto column = [&](const Material& material, int pass) {
        const auto target = make<RenderTexture>(8, 32);
        Graphics::blit(picture.get(), target, material, pass);
        const Bitmap drawn = Graphics::readPixels();
        List<int> reds;
        for (int y = 8; y <= 24; ++y) {
            reds.push_back(drawn.at(4, y).r);
        }
        return reds;
    };
    BlurPass blur(effects()->BlurShader);
    // The kernel number serves both as the enum value and as the index of the shader pass, so the
    // enum must start at 0 without gaps and keep the order of the passes.
    for (int kernel = 0; kernel <= static_cast<int>(BlurFilter::Gaussian17x17); ++kernel) {
        // The blur leaves the material with the kernel's weights and a step of one texel up the picture.
        blur.Blur(static_cast<BlurFilter>(kernel), *picture, make<RenderTexture>(8, 32), make<RenderTexture>(8, 32));
        const List<int> written = column(blur.material(), kernel);
        // Pass 7 takes its weights from the material, so it has to run while the material still
        // holds those of this kernel.
        const List<int> weighted = column(blur.material(), 7);
        // Index 8 is the dot itself. It must be brighter than its neighbour, otherwise two empty
        // columns would agree and pass.
        EXPECT_GT(written[8], written[9]) << kernel;
        for (std::size_t i = 0; i < written.size(); ++i) {
            EXPECT_NEAR(written[i], weighted[i], 1) << "kernel " << kernel << ", texel " << i;
        }
    }
}

TEST_F(ImageEffectsTest, ACameraThatSurvivesAChangeOfScreenIsAttachedAgain) {
    // The interface hears of loaded scenes too, and wants its faders.
    spawn("extends: Global_Gameobjects");
    const Color scene = pixels::average(screenshot());
    // Before a scene is replaced the camera lets go of its texture while the picture stays the
    // same; once scenes are loaded it must be given the texture again, though it is the same
    // camera.
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::OnBeforeReplacingScene);
    EXPECT_FALSE(_camera->targetTexture);
    EXPECT_TRUE(pixels::isNear(pixels::average(screenshot()), scene));
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::ScenesLoaded);
    EXPECT_EQ(_camera->targetTexture->name(), "Main Camera RT");

    ScreenInstanceData screen;
    screen.logicScene = "Battle";
    screen.childEnvironmentScene = "Cove";
    effects()->applyScreen(screen);
    // The settings are looked up under the logic and environment scene names joined by a hyphen,
    // and the log is where the test can see that name.
    EXPECT_THAT(logText(), HasSubstr("Getting settings for Battle-Cove"));
}

TEST_F(ImageEffectsTest, WithoutPostProcessingTheMainCameraDrawsToTheScreen) {
    const Color scene = pixels::average(screenshot());
    currentGraphicsSettings()->PostProcessEnabled = false;
    // The flag is read in Initialize, which then disables the component itself; the camera is left
    // without a texture and draws directly.
    effects()->Initialize();
    EXPECT_FALSE(effects()->enabled());
    EXPECT_FALSE(_camera->targetTexture);
    EXPECT_TRUE(pixels::isNear(pixels::average(screenshot()), scene));
}

TEST_F(ImageEffectsTest, AnOverrideRestoresOnlyWhatItSaved) {
    const float fog = RenderSettings::current().fogDensity;
    const float farStart = effects()->dof.farStart;
    const auto focusOnly = spawn("EnvironmentOverride: {dofOverride: true, dofFarStart: 0.1, dofFarEnd: 0.2}");
    const auto fogOnly = spawn("EnvironmentOverride: {fogOverride: true, fogDensity: 0.5}");
    runFrames(2);
    EXPECT_FLOAT_EQ(effects()->dof.farStart, 0.1f);
    // The fog override is still active when this one ends. If ending it restored the fog as well,
    // the density would fall back from 0.5 too early.
    focusOnly->setActive(false);
    EXPECT_FLOAT_EQ(effects()->dof.farStart, farStart);
    EXPECT_TRUE(RenderSettings::current().fog);
    EXPECT_EQ(RenderSettings::current().fogDensity, 0.5f);
    fogOnly->setActive(false);
    EXPECT_EQ(RenderSettings::current().fogDensity, fog);
}

TEST(ImageEffectsSettings, AnEntryWithAGroupLeftOutReadsItAsZerosAndNoTexture) {
    const auto entry = make<ImageEffectsSettings>();
    MergeObject::mergeObject(*entry, Json::parse(R"({"bloom": {"tint": "FF8000", "intensity": 0.5}})"));
    EXPECT_EQ(entry->bloom->tint, "FF8000");
    EXPECT_FLOAT_EQ(entry->bloom->intensity, 0.5f);
    // The groups missing from the JSON must still exist, and the test stops here otherwise, since
    // the lines below read through both pointers.
    ASSERT_TRUE(entry->dof && entry->lut);
    EXPECT_EQ(entry->dof->farEnd, 0);
    EXPECT_EQ(entry->lut->texture, "");
    EXPECT_EQ(entry->lut->contribution, 0);
}

TEST(DofSettings, TheValueThatWasChangedGivesWay) {
    DofSettings dof;
    // Validate compares with the values of earlier calls to tell which one was changed, so it is
    // called a few times until the defaults have settled.
    for (int call = 0; call < 4; ++call) {
        dof.Validate();
    }
    dof.farStart = 0.5f;
    dof.d1 = 2;
    dof.Validate();
    // farStart was moved past farEnd, so farStart gives way: it lands 0.001 below the unchanged
    // 0.03. In the same way d1 is brought down from 2 to 0.999.
    EXPECT_FLOAT_EQ(dof.farStart, 0.029f);
    EXPECT_FLOAT_EQ(dof.farEnd, 0.03f);
    EXPECT_FLOAT_EQ(dof.d1, 0.999f);
}

TEST_F(ImageEffectsTest, TheResolutionStepsDownAt19FramesASecondAndUpAt20) {
    DynamicResolution resolution;
    resolution.SetupResolution({1000, 500});
    // Feeds in one frame time for the given rate and returns the width of the step that follows,
    // or 0 when the resolution stays as it is.
    const auto widthAfter = [&](float rate) {
        resolution.measure(1 / rate, 1, 0);
        return resolution.step().value_or(Vec2()).x;
    };
    EXPECT_EQ(widthAfter(60), 0);
    EXPECT_FLOAT_EQ(widthAfter(18.9f), 900);
    // Between 19 and 20 frames nothing moves, so a rate that hovers there does not make the
    // picture change size back and forth.
    EXPECT_EQ(widthAfter(19.5f), 0);
    // Each step takes a tenth of the full width of 1000. From 900 the slow rate leads down to 500,
    // half the full width, where the last 0 shows that it goes no lower; above 20 frames it climbs
    // back to 600.
    for (const float width : {800, 700, 600, 500, 0}) {
        EXPECT_FLOAT_EQ(widthAfter(5), width);
    }
    EXPECT_FLOAT_EQ(widthAfter(20.1f), 600);
}

} // namespace
} // namespace tw
