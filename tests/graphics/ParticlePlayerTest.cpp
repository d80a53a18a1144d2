/*
 * Plays small effects written as YAML, and later the packaged ones, through the particle player,
 * and follows them until their objects are gone. A Ref turns false once its object is destroyed,
 * and most tests use that to tell whether an effect still exists. Stopping lets living particles
 * finish, while destroying does not wait for them, so the time run between a call and its check
 * matters.
 */
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/graphics/particles/ParticleAnimator.h"
#include "graphics/SeaScene.h"

namespace tw {
namespace {

class ParticlePlayerTest : public SeaScene {
protected:
    // The members below are initialised before this body runs, so the files exist only after the
    // player and the hero do. That is early enough, because the tests first ask for them by name
    // later.
    ParticlePlayerTest() {
        addContent({{"Once.yaml", R"(
position: [0, 1, 0]
ParticleSystem: {duration: 0.1, bursts: [{count: 1}], startSize: 0.5}
children: [{name: Debris, ParticlesToWorld: {}, ParticleSystem: {bursts: [{count: 1}]}}])"},
                    {"Loop.yaml", "ParticleSystem: {loop: true, rate: 20}"},
                    {"Timeless.yaml", "{ParticleSystem: {loop: true, rate: 20}, ParticleAnimator: {}}"}});
    }

    const Ptr<IParticlePlayer> _player = service<IParticlePlayer>();
    const Ref<SceneObject> _hero = spawn("{position: [5, 0, 0], rotation: [0, 90, 0]}");
};

TEST_F(ParticlePlayerTest, AnEffectPlaysAtItsOffsetAndLeavesNothingBehind) {
    const Ref<ParticleSystem> effect = _player->playParticle("Once", _hero, Vec3(0, 0, 2));
    // The hero's yaw of 90 turns the offset (0, 0, 2) into (2, 0, 0). Added to his place at x = 5
    // and the effect's own height of 1, this gives (7, 1, 0).
    EXPECT_LT(Vec3::distance(effect->transform()->position(), {7, 1, 0}), 1e-4f);
    const Ref<SceneObject> debris = objectAt("Debris");
    EXPECT_FALSE(debris->parent());
    runSeconds(1.2f);
    EXPECT_EQ(_hero->childCount(), 0);
    // The debris has left its parent, so it does not go with the effect and must be seen to
    // disappear by itself.
    EXPECT_FALSE(debris);

    EXPECT_FALSE(_player->playParticle(Ref<ParticleSystem>(), _hero));
    expectError("Particle not set");
}

TEST_F(ParticlePlayerTest, LoopsLastUntilTheirOwnParentsEffectsAreStopped) {
    const Ref<ParticleSystem> own = _player->playParticle("Loop", _hero);
    const Ref<ParticleSystem> deeper = _player->playParticle("Loop", spawn("name: Hand", _hero));
    runSeconds(3);
    // Only effects directly under the hero are stopped; the one under his child Hand plays on.
    _player->stopAllParticles(_hero);
    runFrames(2);
    EXPECT_TRUE(own) << "its particles live on";
    runSeconds(1.1f);
    EXPECT_FALSE(own);
    EXPECT_TRUE(deeper);
    _player->destroyAllParticles();
    runFrames();
    EXPECT_FALSE(deeper);
}

TEST_F(ParticlePlayerTest, AnAnimatorRunsItsEffectWhileTheGameStandsStill) {
    Time::setTimeScale(0);
    const Ref<ParticleSystem> effect = _player->playParticle("Timeless", _hero);
    runSeconds(1);
    // At a rate of 20 a second the effect has far more than 5 particles after one second, although
    // game time has not moved.
    EXPECT_GT(effect->particles().size(), 5u);
    _player->stopParticle(effect);
    runFrames(2);
    EXPECT_FALSE(effect);
}

TEST_F(ParticlePlayerTest, AnInterfaceEffectIsSizedByItsRectangleAndDrawnOverIt) {
    const auto panel = spawn("{Canvas: {}, children: [{name: Panel, size: 200, Image: {color: black}}]}")
                           ->find("Panel")
                           ->getComponent<RectTransform>();
    EXPECT_EQ(_player->playUIParticle("Once", panel, true)->startSize, 0.5f);
    // Without the flag the size of 0.5 is taken as a share of the 200 wide panel, which makes 100.
    EXPECT_EQ(_player->playUIParticle("Once", panel, false)->startSize, 100);
    runFrames(2);
    EXPECT_GT(pixels::brightness(pixels::at(screenshot(), 0.5f, 0.5f)), 0.8f);
}

TEST_F(ParticlePlayerTest, EveryPackagedEffectPlaysAndGoesWhenStopped) {
    openSea(Quality::Low);
    _camera->transform()->setPosition({6, 5, -19});
    const Ref<SceneObject> canvas = spawn("Canvas: {}");
    List<Ref<ParticleSystem>> playing;
    for (const Ptr<SceneObject>& effect : Assets::findAll<SceneObject>("Effects")) {
        if (!effect->getComponent<ParticleSystem>()) {
            continue;
        }
        // Both kinds of effect share this running number, so each gets a place of its own in the
        // row. The fifth one, number 4, stands at x = -900 on the canvas or at 3.5 in the scene.
        const float place = static_cast<float>(playing.count());
        const bool flat = static_cast<bool>(Assets::find<SceneObject>("Effects/GUI/" + effect->name()));
        playing.push_back(
            _player->playParticle(instantiate(*effect)->getComponent<ParticleSystem>(), flat ? canvas : _scene,
                                  flat ? Vec3(place * 450 - 2700, 450, 0) : Vec3(place - 0.5f, 0.3f, -7)));
    }
    ASSERT_GT(playing.count(), 10);
    runSeconds(0.1f);
    saveShot("particles_early");
    runSeconds(0.25f);
    saveShot("particles_late");
    _player->stopAllParticles();
    runSeconds(3);
    EXPECT_FALSE(playing.any([](const Ref<ParticleSystem>& effect) { return static_cast<bool>(effect); }));
}

} // namespace
} // namespace tw
