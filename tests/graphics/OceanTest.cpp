/*
 * Opens the sea at chosen qualities and moods and judges the water by pixels read where known
 * world points appear in a screenshot. Reflections are checked twice over, by the colour at a
 * mirrored point and by how many cameras a frame has used. The drawing order test switches the
 * water between two states within one frozen moment and compares the pictures. Floating is tested
 * without pictures, through the ship's position and target yaw.
 */
#include "base/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "graphics/SeaScene.h"

#include <algorithm>
#include <cstdlib>

namespace tw {
namespace {

class OceanTest : public SeaScene {
protected:
    // Projects the world point with the camera as it stands now, so the camera must not have moved
    // since the frame was taken. The point has to lie within the view, as nothing here checks
    // that.
    Color seenAt(const Bitmap& frame, Vec3 world) {
        const Vec3 place = _camera->worldToViewportPoint(world);
        return pixels::at(frame, place.x, place.y);
    }
};

TEST_F(OceanTest, TheSeaIsTurquoiseAndMovesAtEveryQuality) {
    for (const Quality quality : enumValues<Quality>()) {
        SCOPED_TRACE(enumName(quality));
        openSea(quality);
        const Bitmap before = shot("sea_" + enumName(quality));
        const Color water = seenAt(before, {2, 0, -6});
        EXPECT_GT(water.g, water.r + 0.2f);
        EXPECT_GT(water.b, water.r + 0.2f);
        // With the ship gone, its bobbing cannot pass for movement of the water.
        objectAt("Ship")->setActive(false);
        const Bitmap still = screenshot();
        runSeconds(1);
        EXPECT_GT(pixels::difference(screenshot(), still), 0.003f);
    }
}

TEST_F(OceanTest, EachMoodHasALightOfItsOwn) {
    openSea(Quality::Low, "Afternoon");
    const Color afternoon = pixels::average(shot("sea_afternoon"));
    openSea(Quality::Low, "Dusk");
    EXPECT_LT(pixels::brightness(pixels::average(shot("sea_dusk"))), pixels::brightness(afternoon) - 0.1f);
}

TEST_F(OceanTest, WaterIsPalerNearLandThanInTheOpen) {
    openSea(Quality::Low);
    _camera->transform()->setPosition({-4, 42, -26});
    _camera->transform()->setEulerAngles({50, 0, 0});
    const Bitmap frame = shot("sea_from_above");
    EXPECT_GT(seenAt(frame, {-11, 0, -0.5f}).g, seenAt(frame, {20, 0, -4}).g + 0.1f);
}

TEST_F(OceanTest, MirrorsWhatStandsAboveItForTheMainCameraOnly) {
    openSea(Quality::High);
    const char* block =
        "{scale: 3, MeshRenderer: {primitive: Cube, material: {shader: Tidewell/Unlit, properties: {_Color: red}}}}";
    // The point (3, -2, -1) is the mirror image of (3, 2, -1) in the plane y = 0, so its pixel
    // shows the water where a reflection of the cube must appear.
    const Color plain = seenAt(screenshot(), {3, -2, -1});
    const Ref<SceneObject> cube = spawn(block);
    cube->transform()->setPosition({3, 2, -1});
    EXPECT_GT(seenAt(screenshot(), {3, -2, -1}).r, plain.r + 0.1f);
    // Objects on the water layer are left out of the reflection, so the pixel returns to its plain
    // colour.
    cube->setLayer(Layers::kWater);
    EXPECT_NEAR(seenAt(screenshot(), {3, -2, -1}).r, plain.r, 0.02f);

    cube->setLayer(Layers::kDefault);
    cube->transform()->setPosition({3, -2, -1});
    EXPECT_NEAR(seenAt(screenshot(), {3, 2, -1}).r, plain.r, 0.15f) << "what is under water is clipped";
    EXPECT_EQ(_scene->getComponentInChildren<PlaneOcean>()->reflectionTexture()->width(), 512);

    const int cameras = Graphics::statistics().cameras;
    spawn("{position: [0, 5, 0], Camera: {depth: -5}}");
    runFrames();
    // A second camera adds one to the count and not two, which shows that no reflection is drawn
    // for it.
    EXPECT_EQ(Graphics::statistics().cameras, cameras + 1);
}

TEST_F(OceanTest, AtTheLowestQualityTheSeaMirrorsNothingAndDrawsNoReflection) {
    openSea(Quality::High);
    runFrames();
    const int camerasAtHigh = Graphics::statistics().cameras;
    openSea(Quality::Low);
    const Color plain = seenAt(screenshot(), {3, -2, -1});
    spawn("{position: [3, 2, -1], scale: 3, MeshRenderer: {primitive: Cube, material: {shader: Tidewell/Unlit, "
          "properties: {_Color: red}}}}");
    EXPECT_NEAR(seenAt(screenshot(), {3, -2, -1}).r, plain.r, 0.02f);
    // The one camera fewer is the one that draws the reflection at high quality.
    EXPECT_EQ(Graphics::statistics().cameras, camerasAtHigh - 1);
    EXPECT_FALSE(_scene->getComponentInChildren<PlaneOcean>()->reflectionTexture());
}

TEST_F(OceanTest, ASeaThatFillsThePictureComesFirstOnAProcessorRasteriserAndLooksTheSame) {
    ASSERT_TRUE(Graphics::rasterizesOnProcessor());
    for (const Quality quality : {Quality::Low, Quality::High}) {
        SCOPED_TRACE(enumName(quality));
        openSea(quality);
        const Ref<PlaneOcean> ocean = _scene->getComponentInChildren<PlaneOcean>();
        const Ptr<Material> water = ocean->getComponent<Renderer>()->material();
        EXPECT_EQ(water->state, water->shader()->state()) << "a sea that the land mostly covers comes after it";
        ocean->fillsFirst = true;
        // The new value of fillsFirst takes effect when the component is enabled, hence the switch
        // off and on.
        ocean->setEnabled(false);
        ocean->setEnabled(true);
        EXPECT_LT(water->state.queue, RenderQueue::kGeometry);
        // Time stands still from here until both pictures are taken, otherwise the waves would
        // differ between them.
        EXPECT_TRUE(water->state.handOver);
        // The island reaches under the water, whose depth must still hide it when the sea comes first.
        Time::setTimeScale(0);
        runFrames();
        const Bitmap first = screenshot();
        // Puts back the two values that fillsFirst changed, so that the second picture has the sea
        // in its usual place in the order.
        water->state.queue = water->shader()->state().queue;
        water->state.handOver = false;
        const Bitmap last = screenshot();
        int differing = 0;
        for (std::size_t i = 0; i < first.pixels().size(); ++i) {
            const Color32 a = first.pixels()[i];
            const Color32 b = last.pixels()[i];
            // The largest difference of the three colour channels counts, and one step is forgiven
            // as rounding. Pixels of (10, 20, 30) and (11, 20, 28) differ by 2 and are counted.
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            differing += most > 1 ? 1 : 0;
        }
        // Only where land and water meet at the very same depth may the other one win; the blur of the post-effects
        // spreads that by a step at most.
        EXPECT_LE(differing, static_cast<int>(first.pixels().size() / 20000));
        Time::setTimeScale(1);
    }
    // A scene may give the sea a material of its own after the template's.
    const Ref<SceneObject> tinted = spawn("{use: Graphics/PlaneOcean, PlaneOcean: {fillsFirst: true}, MeshRenderer: "
                                          "{material: {extends: Materials/Ocean, "
                                          "properties: {_Color: red}}}}");
    runFrames();
    EXPECT_LT(tinted->getComponent<Renderer>()->material()->state.queue, RenderQueue::kGeometry);
}

TEST_F(OceanTest, AFloatingObjectEasesToItsTargetUnlessAWindowPausesTheGame) {
    openSea(Quality::Low);
    const auto ship = objectAt("Ship")->getComponent<Buoyancy>();
    ship->Offset = 0.5f;
    ship->TargetYaw = 100;
    ship->Rotate(350);
    // 100 + 350 = 450, which is wrapped into one turn as 90.
    EXPECT_FLOAT_EQ(ship->TargetYaw, 90);
    runSeconds(6);
    ship->Move(4);

    // The game is nearly but not quite stopped, and the ship must still not move at all, so the
    // positions are compared exactly.
    Time::setTimeScale(0.001f);
    const Vec3 paused = ship->transform()->position();
    runSeconds(1);
    EXPECT_EQ(ship->transform()->position(), paused);
    Time::setTimeScale(1);
    runSeconds(2);
    // With a yaw of 90 forward is +x, so the 4 units of the move go into x, while y settles at the
    // Offset of 0.5.
    EXPECT_LT(Vec3::distance(ship->transform()->position(), {13, 0.5f, 5}), 0.05f);
}

} // namespace
} // namespace tw
