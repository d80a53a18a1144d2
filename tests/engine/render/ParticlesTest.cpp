/*
 * Lets particle effects, trails and camera shakes run for set times and checks particle lists,
 * playing state and brightness at points of the picture. A fixed camera looks along z at a black
 * background, so brightness means that something was drawn there. Durations are chosen just before
 * and just after the moment when a thing should end.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/CameraShaker.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pixels.h"

namespace tw {
namespace {

class ParticlesTest : public EngineTest {
protected:
    ParticlesTest() : EngineTest({.width = 100, .height = 100, .mountBundles = false}) {}

    Ref<ParticleSystem> effect(std::string_view yaml) { return spawn(yaml)->getComponent<ParticleSystem>(); }
    float brightnessAt(float x, float y) { return pixels::brightness(pixels::at(screenshot(), x, y)); }

    const Ref<SceneObject> _camera =
        spawn("{position: [0, 0, -5], Camera: {orthographic: true, backgroundColor: black}}");
};

TEST_F(ParticlesTest, AnEffectPlaysUntilItsLastChildsLastParticleHasGone) {
    const auto system = effect(R"(
ParticleSystem: {duration: 0.1, bursts: [{count: 3}], lifetime: 0.5, startSize: 2, velocity: [10, 0, 0]}
children: [{ParticleSystem: {loop: true, rate: 50, lifetime: 1, startSize: 0}}])");
    // The emission is over after 0.1 s but its particles live for 0.5 s. At speed 10 they are now
    // near x = 3.2, and the middle is empty again.
    runSeconds(0.32f);
    EXPECT_EQ(system->particles().size(), 3u);
    EXPECT_GT(brightnessAt(0.8f, 0.5f), 0.8f);
    EXPECT_EQ(brightnessAt(0.5f, 0.5f), 0);

    runSeconds(2);
    system->stop();
    // The child's last particles live 1 s after stop(): the effect still plays at 0.9 s and is
    // over at 1.1 s. Their size of 0 keeps them out of the picture.
    runSeconds(0.9f);
    EXPECT_TRUE(system->isPlaying());
    runSeconds(0.2f);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticlesTest, ParticlesBounceOffTheirPlaneAndStandStillWithTheGame) {
    const auto system = effect(R"(
ParticleSystem: {bursts: [{count: 20}], lifetime: 9, speed: [1, 3], gravity: 10, worldSpace: true, collisionPlane: Floor}
children: [{name: Floor, position: [0, -1, 0]}])");
    runSeconds(2);
    for (const Particle& particle : system->particles()) {
        EXPECT_NEAR(particle.position.y, -1, 0.05f);
    }
    Time::setTimeScale(0);
    // Longer than the lifetime of 9 s, so particles that went on ageing would be gone. simulate()
    // moves the effect on even while the game's time stands still.
    runSeconds(10);
    EXPECT_EQ(system->particles().size(), 20u);
    system->simulate(10);
    EXPECT_TRUE(system->particles().empty());
}

TEST_F(ParticlesTest, ATrailFollowsItsObjectAndFades) {
    const auto blade = spawn("TrailRenderer: {time: 1, widths: [1], colors: [white]}");
    for (int step = 0; step < 10; ++step) {
        // Ends at x = 3.6, so the sample point lies on the path behind the blade and shows the
        // trail alone.
        blade->transform()->setPosition({step * 0.4f, 0, 0});
        runFrames();
    }
    EXPECT_GT(brightnessAt(0.7f, 0.5f), 0.9f);
    runSeconds(1.1f);
    EXPECT_EQ(brightnessAt(0.7f, 0.5f), 0);
}

TEST_F(ParticlesTest, AShakeLeavesTheCameraWhereItsOwnerLastPutIt) {
    const auto shaker = _camera->addComponent<CameraShaker>();
    shaker->shakeOnce(5, 10, 0.1f, 0.5f);
    runSeconds(0.2f);
    EXPECT_NE(_camera->transform()->position(), Vec3(0, 0, -5));
    // The owner moves the camera in the middle of the shake. Going back to a place remembered from
    // its start would undo this.
    _camera->transform()->setPosition({1, 2, 3});
    runSeconds(1);
    EXPECT_TRUE(shaker->shakes().empty());
    EXPECT_EQ(_camera->transform()->position(), Vec3(1, 2, 3));
    EXPECT_EQ(_camera->transform()->rotation(), Quat());
}

} // namespace
} // namespace tw
