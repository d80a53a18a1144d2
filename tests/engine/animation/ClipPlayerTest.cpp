/*
 * Plays short clips on a puppet and on packaged models, then checks level, notes and bone poses.
 * Both clips of the fixture's player drive the puppet's level, so queues, fades and blends show up
 * in one number. Tests either let frames run or set a state's time and call sample() themselves.
 */
#include "AnimationTest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentNode.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/model/Model.h"

namespace tw {
namespace {

class ClipPlayerTest : public AnimationTest {
protected:
    Ref<ClipPlayer> _player = spawnWith<ClipPlayer>(R"({clips: [
      {name: rise, keys: {Puppet.level: {0: 0, 1: 10}}, events: {end: {note: risen}}},
      {name: hold, keys: {Puppet.level: 20, Arm:position.y: 4}, length: 1, wrap: loop}]})");
};

TEST_F(ClipPlayerTest, PlaysItsQueueAndEndsOnTheLastKey) {
    EXPECT_FALSE(_player->play("absent"));
    _player->playQueued("rise");
    _player->playQueued("rise");
    runSeconds(1.5f);
    // rise lasts 1 s, so at 1.5 s its second run is half way, at level 5; by 2.1 s both runs are
    // over.
    EXPECT_NEAR(_puppet->level, 5, 0.3);
    runSeconds(0.6f);
    EXPECT_FALSE(_player->isPlaying());
    EXPECT_EQ(_puppet->level, 10);
    EXPECT_EQ(_puppet->notes, "risen risen ");
}

TEST_F(ClipPlayerTest, AQueuedFadeStartsBeforeTheEnd) {
    _player->crossFadeQueued("rise", 0.4f);
    _player->crossFadeQueued("hold", 0.4f);
    runSeconds(0.8f);
    // hold starts 0.4 s before rise ends, at 0.6 s. At 0.8 s both weigh one half: (8 + 20) / 2 =
    // 14.
    EXPECT_NEAR(_puppet->level, 14, 0.7);
    runSeconds(3);
    EXPECT_TRUE(_player->isPlaying("hold") && !_player->isPlaying("rise"));
    _object->setActive(false);
    EXPECT_FALSE(_player->isPlaying());
}

TEST_F(ClipPlayerTest, BlendedClipsShareOnlyWhatBothDrive) {
    _player->play("rise");
    _player->blend("hold", 1, 0);
    _player->state("rise")->time = 0.4f;
    _player->sample();
    // rise gives 4 at 0.4 s, so equal weights give (4 + 20) / 2 = 12. The arm is driven by hold
    // alone and gets its full 4.
    EXPECT_FLOAT_EQ(_puppet->level, 12);
    EXPECT_EQ(_object->find("Arm")->transform()->localPosition().y, 4);
}

TEST_F(ClipPlayerTest, SamplesAModelsClipOnWhicheverBonesItHoldsNow) {
    const Quat turned = Quat::euler(0, 90, 0);
    // The second key is the 90 degree turn with all signs flipped, which is the same rotation.
    // Sampling must go the shorter way round to give 45 half way.
    const ModelChannel channel{"Arm",  ModelChannel::Target::Rotation,
                               0,      false,
                               {0, 1}, {{0, 0, 0, 1}, {-turned.x, -turned.y, -turned.z, -turned.w}}};
    _player->addClip(AnimationClip::fromModel({"turn", 1, {channel}}), "turn");
    _player->play("turn");
    const Ref<SceneObject> lent = _object->find("Arm");
    lent->setParent(nullptr);
    // A new Arm takes the place of the one present at play(), so the channel's path has to be
    // looked up afresh.
    const Ref<SceneObject> borrowed = SceneObject::create("Arm", _object);

    _player->state("turn")->setNormalizedTime(0.5f);
    _player->sample();
    EXPECT_NEAR(borrowed->transform()->localEulerAngles().y, 45, 0.01);
    EXPECT_EQ(lent->transform()->localRotation(), Quat());
}

TEST_F(ClipPlayerTest, DrivesTheBonesAndBlendShapesOfRealModels) {
    const Ref<SceneObject> hero = spawn("{model: Models/Heroes/bram, ClipPlayer: {clip: Models/Stances/blade#fall}}");
    const Ref<SceneObject> ship = spawn("model: Models/Ships/brig");
    const Ref<SceneObject> sails = ship->findDescendant("Sails");
    const ContentNode furling = ContentNode::parse("{name: furl, keys: {blendShape.0: {0: 0, 1: 100}}}", "test");
    sails->addComponent<ClipPlayer>()->clip = AnimationClip::read(furling);
    sails->getComponent<ClipPlayer>()->play();
    const Ref<Transform> head = hero->findDescendant("head")->transform();
    const float standing = head->position().y;

    runSeconds(1.5f);
    EXPECT_LT(head->position().y, standing / 3);
    EXPECT_EQ(sails->getComponent<SkinnedMeshRenderer>()->blendShapeWeight(0), 100);
}

} // namespace
} // namespace tw
