/*
 * Plays short sequences of shots on an arena and checks which shots ran, in what order, and when
 * the sequence ended. Most tests hand a sample name or a graph built by shotOf and sequenceOf to
 * play(), which loads the shots and starts them, then step time and read director->played and
 * director->ends. Others call the loader or the hero allocater directly, or drive a spawned
 * cutscene by hand through update. Content added for a test has to be in place before the shot
 * that uses it is loaded. Handlers on static events count into locals of the test, so they have to
 * be taken off again.
 */
#include "StageTest.h"
#include "base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/scene/cameras/ProtectCameraFromWallClip.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"
#include "game/battle/scene/cutscenes/HeroEvents.h"
#include "game/battle/scene/cutscenes/InterfaceEvents.h"
#include "game/battle/scene/cutscenes/ShowGestureGlobal.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/settings/IGameSettings.h"
#include "game/sequences/CutsceneAllocater.h"

namespace tw {
namespace {

using testing::ElementsAre;

// The path is the name under BattleScenes/Shots without the extension, so "now" finds
// BattleScenes/Shots/now.yaml. Everything else keeps its default until the test changes it.
Ptr<SequenceShot> shotOf(const std::string& path) {
    const auto shot = make<SequenceShot>();
    shot->shotPath = path;
    return shot;
}

Ptr<CutsceneSequence> sequenceOf(List<Ptr<SequenceShot>> shots) {
    const auto sequence = make<CutsceneSequence>();
    sequence->shots = std::move(shots);
    return sequence;
}

class Playback : public StageTest {
protected:
    Playback() { openStage(); }

    // These events are static and outlast the fixture, while the handlers refer to locals of a
    // test body that has already returned. This destructor runs before the one of StageTest, so
    // the director is still there to identify them and they are gone before the controller is shut
    // down.
    ~Playback() override {
        HeroDamage::onHeroDamaged.removeAll(director.get());
        ShowGestureGlobal::onShowGesture.removeAll(director.get());
        ShowTactics::onHideTactics.removeAll(director.get());
    }
};

TEST_F(Playback, TheSocketChoosesWhatFollowsAGesture) {
    // The first entry names std::pair so that the list has an element type; the others convert to
    // it. The director answers with this number for a shot marked as a QTE scene, so 2 leads from
    // the gesture to "melee_kill".
    for (const auto& [socket, last] : {std::pair(0, "melee_strike"), {1, "melee_miss"}, {2, "melee_kill"}}) {
        director->socket = socket;
        play("melee_free");
        playOut();
        EXPECT_THAT(director->played, ElementsAre("poise", "gestures/melee_click", last));
    }
}

TEST_F(Playback, TheRarestShotThatCameUpPlaysAndWinShotsOnlyWhenPicked) {
    const List<Ptr<SequenceShot>> shots{shotOf("poise"), shotOf("ready"), shotOf("stun"), shotOf("poison")};
    // Of the four shots, "stun" is out because its chance did not come up and "poison" because it
    // is a win shot. That leaves "poise" and "ready", and 0.5 makes "ready" the rarer one.
    shots[1]->chance = 0.5f;
    shots[2]->chance = 0.2f;
    shots[2]->isChanceSuccess = false;
    shots[3]->chance = 0.1f;
    shots[3]->isWinShot = true;
    play(sequenceOf(shots));
    EXPECT_THAT(director->played, ElementsAre("ready"));
    // The handler picks by index among the shots offered. Taking the last one yields "poison",
    // which shows that win shots are offered to a handler although the default choice passes them
    // over.
    controller->onGetNextShot += [](const SequenceController::Shots& offered) { return offered.count() - 1; };
    play(sequenceOf(shots));
    EXPECT_THAT(director->played, ElementsAre("poison"));
    playOut();
    // The extra second gives a second end the time to show itself; play() had set the count back
    // to 0.
    runSeconds(1);
    EXPECT_EQ(director->ends, 1);
}

TEST_F(Playback, AnEventAtTheVeryStartFiresOnceInEachPlayOfASharedCopy) {
    addContent({{"BattleScenes/Shots/now.yaml", "{BattleCutscene: {duration: 0.1}, children: [{HeroDamage: {}}]}"}});
    int blows = 0;
    HeroDamage::onHeroDamaged += bindWeak(director, [&] { ++blows; });
    const Ptr<SequenceShot> first = shotOf("now");
    // Two separate shot objects name the same path, so the loader keeps one copy with two requests
    // on it. The event must therefore be armed again when that copy plays a second time.
    first->links["finish"].push_back(shotOf("now"));
    play(sequenceOf({first}));
    EXPECT_EQ(loader->getLoadedShotsInfo().get("now").linksCount, 2);
    playOut();
    EXPECT_EQ(blows, 2);
    // Each finished play releases one of the two requests, and with the last one the copy goes.
    EXPECT_FALSE(loader->getShot("now"));
}

TEST_F(Playback, AGestureHoldsItsShotUntilItIsOverAndAPauseHoldsBoth) {
    director->slowmo = true;
    bool shown = false;
    ShowGestureGlobal::onShowGesture += bindWeak(director, [&] { shown = true; });
    play("melee_hit_click");
    runUntil([&] { return shown; });
    // The shot has to wait as long as no answer to the gesture comes, so after 2.5 seconds it is
    // still the last one played.
    runSeconds(2.5f);
    EXPECT_EQ(director->played.back(), "gestures/melee_click");
    controller->pauseShot();
    // Ending the slow motion during the pause must not set time going again: the scale stays 0
    // until resumeShot. It then becomes 1 and not the slowed value, because the slow motion was
    // ended in the meantime.
    controller->turnOffCurrentQTESlowmo();
    runSeconds(1);
    EXPECT_EQ(Time::timeScale(), 0);
    controller->resumeShot();
    playOut(1.3f);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Playback, ACutsceneThatReachesItsEndStopsAlsoWhenPaused) {
    const Ref<BattleCutscene> cutscene = spawn("BattleCutscene: {duration: 1}")->getComponent<BattleCutscene>();
    int finished = 0;
    cutscene->onFinished += [&] { ++finished; };
    cutscene->play();
    cutscene->pause();
    // The first argument is the running time to go to, not a step. Here it equals the duration, so
    // the cutscene ends in this one call although it is paused, and reports it once.
    cutscene->update(1, true);
    EXPECT_EQ(cutscene->state(), Cutscene::State::Inactive);
    EXPECT_EQ(finished, 1);
}

TEST_F(Playback, AWeaponTrailRunsPastItsActionUntilTheShotStops) {
    // The action names the hero and the right hand, which leads to the renderer below attacker and
    // r_weapon. Its duration of 0.2 is much shorter than the cutscene's 1, so there is a stretch
    // in which the action is over and the shot is not.
    const Ref<BattleCutscene> cutscene = spawn(R"(
        BattleCutscene: {duration: 1}
        children:
        - {name: AnimationTrack, children: [{name: attacker, children: [{name: r_weapon, children: [
            {name: blade, TrailRenderer: {time: 0.3, widths: [1], colors: [white]}}]}]}]}
        - {name: swing, Trail: {heroName: attacker, isLeftTrail: false, duration: 0.2}})")
                                             ->getComponent<BattleCutscene>();
    const Ref<TrailRenderer> trail = cutscene->object()->findDescendant("blade")->getComponent<TrailRenderer>();
    // Switched off beforehand, so that emission seen later can be put down to the action.
    trail->emitting = false;
    cutscene->play();
    cutscene->update(0.1f, true);
    EXPECT_TRUE(trail->emitting);
    // At 0.3 the action, 0.2 long, is over, yet the trail goes on emitting.
    cutscene->update(0.3f, true);
    EXPECT_TRUE(trail->emitting);
    cutscene->update(1, true);
    EXPECT_EQ(cutscene->state(), Cutscene::State::Inactive);
}

// The shot keeps its own pace: a choice left open closes with its action, and a pick ends the shot shortly after.
TEST_F(Playback, TheChoiceOfTacticsLastsAsItsActionDoes) {
    int closings = 0;
    ShowTactics::onHideTactics += bindWeak(director, [&] { ++closings; });
    play("melee_hit_click");
    // The steps close in on two moments. At 4.9 seconds the choice is open, at 5.1 it has closed
    // while "ready" still plays, and at 5.3 the gesture has followed.
    runSeconds(4.9f);
    EXPECT_EQ(closings, 0);
    runSeconds(0.2f);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(director->played, ElementsAre("ready"));
    runSeconds(0.2f);
    EXPECT_THAT(director->played, ElementsAre("ready", "gestures/melee_click"));

    playOut();
    play("melee_hit_click");
    runSeconds(1);
    // Two picks in a row must move the sequence on once, not twice. At 1.8 seconds the shot is far
    // from its own end near five seconds, so the change of shot comes from the picks.
    controller->stopShotwithDelay(0.5f);
    controller->stopShotwithDelay(0.7f);
    runSeconds(0.8f);
    EXPECT_THAT(director->played, ElementsAre("ready", "gestures/melee_click"));
    // The count runs on from the first half of the test: one closing there and one here.
    EXPECT_EQ(closings, 2);
}

TEST_F(Playback, APauseBeforeTheFirstFrameHoldsAndAStopFromTheSocketHandlerEndsTheSequenceOnce) {
    play("melee_hit_click");
    // No frame has run since play(), so the shot is paused before it has advanced at all, and its
    // running time must still be 0 two seconds later.
    controller->pauseShot();
    runSeconds(2);
    EXPECT_EQ(controller->getCurrentCutscene()->runningTime(), 0);
    controller->resumeShot();
    // As the battle does for a fatality.
    controller->onGetNextSocketId += bindWeak(controller, [this](const Ptr<SequenceShot>&) {
        // The controller is in the middle of asking for the next shot when it is told to stop. The
        // 0 returned afterwards must not start another shot, nor may the end be reported a second
        // time.
        controller->stopSequence();
        return 0;
    });
    // "ready" lasts a little over five seconds, so six are enough to reach the handler.
    runSeconds(6);
    EXPECT_THAT(director->played, ElementsAre("ready"));
    EXPECT_EQ(director->ends, 1);
}

TEST_F(Playback, ASequenceWithoutShotsEndsAtOnceAndAfterTheShutdownTheBusHearsNothing) {
    List<std::string> heard;
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    const List<Ptr<IDisposable>> listeners = {
        bus->addEventListener(GlobalEventsName::SequenceEnd, [&](const Payload&) { heard.push_back("end"); }),
        bus->addEventListener(GlobalEventsName::OnNewShotPlayed, [&](const Payload&) { heard.push_back("shot"); }),
    };
    // Called without the loader, as there is nothing to load. The bus hears the end but no new
    // shot.
    controller->playSequence(sequenceOf({}));
    runSeconds(0.1f);
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_EQ(director->ends, 1);

    // After this the controller still raises its own onSequenceEnd, which takes the director's
    // count to 2, but it no longer passes anything to the bus. The fixture's destructor calls
    // shutdown once more, so a second call has to be tolerated.
    controller->shutdown();
    controller->playSequence(sequenceOf({}));
    runSeconds(0.1f);
    EXPECT_THAT(heard, ElementsAre("end"));
    EXPECT_EQ(director->ends, 2);
    // The listeners write into heard, so they must be off the bus before it goes out of scope.
    for (const Ptr<IDisposable>& listener : listeners) {
        listener->Dispose();
    }
}

TEST_F(Playback, AShotReachedTwiceIsMadeOnceAndGoesAtItsSecondRelease) {
    addContent({{"BattleScenes/Shots/round.yaml", "BattleCutscene: {duration: 1}"}});
    const Ptr<SequenceShot> first = shotOf("poise");
    // Both links name "round", so together with "poise" there are three requests but two shots to
    // make.
    first->links["success"].push_back(shotOf("round"));
    first->links["fail"].push_back(shotOf("round"));
    int announced = 0;
    loader->onLoadComplete += [&] { ++announced; };
    loader->loadSequence(sequenceOf({first}));
    EXPECT_EQ(announced, 3) << "after each request";
    EXPECT_EQ(loader->getShotInfo("round")->linksCount, 2);
    EXPECT_EQ(loader->getLoadedShots(),
              (List<Ref<BattleCutscene>>{loader->getShot("poise"), loader->getShot("round")}));

    const Ref<BattleCutscene> round = loader->getShot("round");
    // Made active by hand, so that the first removal can be seen to switch it off while leaving it
    // in existence.
    round->object()->setActive(true);
    loader->removeShot("round");
    EXPECT_TRUE(round && !round->object()->activeSelf()) << "one request is still open";
    loader->removeShot("round");
    runFrames();
    EXPECT_FALSE(round);
    EXPECT_FALSE(loader->getShotInfo("round").has_value());
    // A release of a shot that is already gone must pass without trouble; it would show here as an
    // error or a crash.
    loader->removeShot("round");
}

TEST_F(Playback, AShotLoadedOverStepsCountsAsOneRequest) {
    addContent({{"BattleScenes/Shots/round.yaml", "BattleCutscene: {duration: 1}"}});
    int announced = 0;
    loader->onLoadComplete += [&] { ++announced; };
    // Both routines start before either has finished. They share one load and onLoadComplete is
    // raised once, unlike loadSequence, which announces each request, but linksCount still records
    // both. The shot stays inactive after loading.
    loader->startRoutine(loader->loadShotAsync("round"));
    loader->startRoutine(loader->loadShotAsync("round"));
    EXPECT_EQ(announced, 0);
    runFrames(3);
    EXPECT_EQ(announced, 1);
    ASSERT_TRUE(loader->getShot("round"));
    EXPECT_FALSE(loader->getShot("round")->object()->activeSelf());
    EXPECT_EQ(loader->getShotInfo("round")->linksCount, 2);
}

TEST_F(Playback, AHerosModelGoesIntoAPositionAndComesBack) {
    addContent({{"BattleScenes/Shots/stand.yaml", R"(BattleCutscene: {duration: 1}
children: [{name: AnimationTrack, children: [{name: attacker, children: [{name: Placeholder}]}]}])"}});
    loader->loadShot("stand");
    const Ref<BattleCutscene> stand = loader->getShot("stand");
    const Ref<HeroController> hero = director->heroes->getHero(0);
    // The list keeps the order of the children, which is compared after a refused move and again
    // after the way back.
    const List<Ref<SceneObject>> parts = hero->object()->children();
    ASSERT_FALSE(parts.empty());
    EXPECT_FALSE(CutsceneAllocater::allocateHero(*stand, hero, "nowhere"));
    EXPECT_EQ(hero->object()->children(), parts);

    ASSERT_TRUE(CutsceneAllocater::allocateHero(*stand, hero, "attacker"));
    // A frame has to pass before the placeholder is gone from the position.
    runFrames();
    const Ref<SceneObject> position = CutsceneAllocater::getHeroPositionTransfrom(*stand, "attacker");
    // They move from the last to the first, and the placeholder has gone.
    EXPECT_EQ(position->children(), List<Ref<SceneObject>>(parts.rbegin(), parts.rend()));
    EXPECT_TRUE(hero->object()->children().empty());

    // With parts a, b, c the position holds c, b, a, and this call must give the hero a, b, c
    // again, with the first part at the origin of its parent.
    CutsceneAllocater::deallocateHero(*stand, hero, "attacker");
    EXPECT_EQ(hero->object()->children(), parts);
    EXPECT_EQ(parts.front()->transform()->localPosition(), Vec3::zero());
}

TEST_F(Playback, AMissingShotIsLoggedAndPassedOver) {
    const Ptr<SequenceShot> first = shotOf("lost");
    first->links["finish"].push_back(shotOf("poise"));
    play(sequenceOf({first}));
    playOut();
    // The logged error is expected and has to name the path. The director is not asked to prepare
    // the missing shot, so "lost" does not appear in played.
    expectError("lost");
    EXPECT_THAT(director->played, ElementsAre("poise"));
}

TEST_F(Playback, StoppingALoopingShotRestartsIt) {
    addContent({{"BattleScenes/Shots/round.yaml", "BattleCutscene: {duration: 1, isLooping: true}"}});
    play(sequenceOf({shotOf("round")}));
    runSeconds(1.5f);
    // At 1.5 seconds the shot is halfway through its second round. Stopping puts the running time
    // back to 0 and leaves it playing, so the sequence does not end.
    controller->stopSequence();
    EXPECT_EQ(controller->getCurrentCutscene()->runningTime(), 0);
    EXPECT_EQ(controller->getCurrentCutscene()->state(), Cutscene::State::Playing);
    EXPECT_EQ(director->ends, 0);
}

TEST_F(Playback, AShotDestroyedWhilePlayingGivesBackTheRigUnlessTheRigGoesWithItsShots) {
    addContent({{"BattleScenes/Shots/held.yaml", "{BattleCutscene: {duration: 2}, children: [{name: Camera}]}"}});
    const Ref<CutscenePlayer> player = SceneObject::findOfType<CutscenePlayer>();
    const auto rigOfShot = [&] {
        const Ref<SceneObject> mount = controller->getCurrentCutscene()->object()->findDescendant("Camera");
        // An empty reference means that no rig hangs on the shot's mount, or more than one object
        // does.
        return mount->childCount() == 1 ? mount->child(0) : Ref<SceneObject>();
    };
    for (const bool returnsTheRig : {true, false}) {
        SCOPED_TRACE(returnsTheRig ? "the rig is given back" : "the rig goes with its shot");
        player->returnCamOnShotEnd = returnsTheRig;
        play(sequenceOf({shotOf("held")}));
        runFrames(3);
        const Ref<SceneObject> rig = rigOfShot();
        ASSERT_TRUE(rig);
        // Destroys the shot while it plays. With returnCamOnShotEnd the rig is detached first and
        // lives on without a parent; without it the rig goes too, and its reference turns false.
        loader->removeAllShots();
        runFrames(1);
        ASSERT_EQ(static_cast<bool>(rig), returnsTheRig);
        if (returnsTheRig) {
            EXPECT_FALSE(rig->parent());
        }

        play(sequenceOf({shotOf("held")}));
        runFrames(3);
        // A rig that survived is used again by the next shot, while a lost one is replaced by a
        // new object. Either way the new shot has a camera.
        EXPECT_EQ(rigOfShot() == rig, returnsTheRig);
        EXPECT_TRUE(rigOfShot()->getComponentInChildren<Camera>(true));
        controller->stopSequence();
        loader->removeAllShots();
        runFrames(1);
    }
}

TEST_F(Playback, ABloodEffectPlaysOnlyWhileBloodIsSwitchedOn) {
    int played = 0;
    // StageTest has its own handler on this event, which plays the particle. This one counts, so
    // one event gives a count of 1 and one particle system below "wound"; with blood off both stay
    // at 0.
    ActivateParticle::onPlayParticle += bindWeak(director, [&](const Ref<ActivateParticle>&) { ++played; });
    for (const bool bloodOn : {false, true}) {
        SCOPED_TRACE(bloodOn ? "blood on" : "blood off");
        service<IGameSettings>()->settings()->blood_active = bloodOn;
        played = 0;
        const Ref<BattleCutscene> cutscene = spawn("{BattleCutscene: {duration: 1}, children: [{name: wound, "
                                                   "ActivateParticle: {particle: Effects/Blood}}]}")
                                                 ->getComponent<BattleCutscene>();
        cutscene->play();
        cutscene->update(0.1f, true);
        runFrames(2);
        EXPECT_EQ(played, bloodOn ? 1 : 0);
        EXPECT_EQ(cutscene->object()->findDescendant("wound")->getComponentsInChildren<ParticleSystem>().count(),
                  played);
        cutscene->object()->destroy();
        runFrames(1);
    }
}

TEST_F(Playback, AHitShakeGivesTheCameraBackAtRestHoweverItEnds) {
    const Vec3 rest{0, 1, 3};
    const struct {
        const char* how;
        void (*end)(Cutscene&);
    } endings[] = {
        {"at its end", [](Cutscene& shot) { shot.update(1.2f, true); }},
        {"stopped early", [](Cutscene& shot) { shot.stop(); }},
        {"played backwards", [](Cutscene& shot) { shot.update(0.3f, true); }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        const Ref<BattleCutscene> cutscene = spawn(R"(
            BattleCutscene: {duration: 2}
            children:
            - {name: Mount, children: [{name: Eye, position: [0, 1, 3], Camera: {}}]}
            - {name: jolt, CameraShake: {duration: 1}})")
                                                 ->getComponent<BattleCutscene>();
        const Ref<SceneObject> mount = cutscene->object()->findDescendant("Mount");
        const Ref<SceneObject> eye = mount->findDescendant("Eye");
        const Vec3 restInTheWorld = eye->transform()->position();
        // The running time, as the arena's frames would take it.
        cutscene->play();
        cutscene->update(0.2f, true);
        cutscene->update(0.4f, true);
        // While it shakes, a node named CamShake stands between the mount and the camera. The
        // offset is measured in the world, so it counts whether it sits on the camera or on that
        // node.
        ASSERT_EQ(eye->parent()->name(), "CamShake");
        EXPECT_GT((eye->transform()->position() - restInTheWorld).length(), 1e-4f);

        end(*cutscene);
        // The frame lets the removed node disappear before the hierarchy is searched for it.
        runFrames(1);
        EXPECT_EQ(eye->parent(), mount);
        EXPECT_LT((eye->transform()->localPosition() - rest).length(), 1e-5f);
        EXPECT_FALSE(cutscene->object()->findDescendant("CamShake"));
        cutscene->object()->destroy();
        runFrames(1);
    }
}

TEST_F(Playback, AWallGuardStartsItsCameraOnTheRigAndDoesSoAgainWhenScenesLoad) {
    const Ref<SceneObject> rig =
        spawn("{name: Rig, children: [{name: Eye, Camera: {}, ProtectCameraFromWallClip: {}}]}");
    const Ref<Transform> eye = rig->findDescendant("Eye")->transform();
    eye->setLocalPosition({0, 1, 3});
    runFrames(2);
    EXPECT_EQ(eye->localPosition(), Vec3::zero());

    eye->setLocalPosition({0, 1, 3});
    // No frame runs after the event, so the position has to be reset within the call itself.
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::ScenesLoaded);
    EXPECT_EQ(eye->localPosition(), Vec3::zero());
}

TEST_F(Playback, TheCameraMovesInPastAWall) {
    // The wall is centred at z = -6 and 0.2 thick, so its faces are at -5.9 and -6.1. A camera
    // held in front of it has a z above -6.
    spawn("{layer: Environment, position: [0, 2, -6], BoxCollider: {size: [30, 10, 0.2]}}");
    play("win_loop");
    runSeconds(1.5f);
    EXPECT_TRUE(Camera::main()->getComponent<ProtectCameraFromWallClip>()->isProtect());
    EXPECT_GT(Camera::main()->transform()->position().z, -6);
}

} // namespace
} // namespace tw
