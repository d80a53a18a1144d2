/*
 * Runs small animators, written as YAML, through the behaviours and components that steer them,
 * and reads back states, parameters and transforms. The tests place a control on the canvas, let a
 * measured time pass and compare against what that time should have brought. place() itself runs
 * two frames, so each animator is slightly older than the seconds counted in the test, and the
 * tolerances allow for it.
 */
#include "ControlsTest.h"
#include "engine/animation/Animator.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/animation/AnimatorPreserves.h"
#include "game/gui/controls/animation/MotionBehaviours.h"

namespace tw {
namespace {

using testing::ElementsAre;

// The three stars are released 0.3 s apart. At 0.1 s one is shown and at 0.5 s two, and by 0.9 s
// the third has also played its state of 0.1 s to the end. Each star removes itself from the group
// as it finishes, but Done is set just once, when the third has gone.
TEST_F(ControlsTest, AGroupIsReleasedInOrderAndClosedByItsLastMember) {
    const Ref<AnimatorController> controller = place<AnimatorController>(R"(
fill: true
AnimatorController: {}
children:
  - repeat: 3
    Animator:
      controller:
        parameters: {GroupProceed: false, Speed: 1.0}
        states:
          waiting:
            behaviours: {AnimatorControllerBehaviour: {groupName: Stars, startDiff: 300}}
            to: {shown: GroupProceed}
          shown:
            length: 0.1
            behaviours:
              AnimatorControllerBehaviour:
                {groupName: Stars, groupAction: Remove, parameterName: Done, bool: true, triggerAt: 1})");
    List<std::string> set;
    controller->onParameterSet += [&](const AnimatorParameter& parameter) { set.push_back(parameter.ToString()); };
    const List<Ref<Animator>> stars = controller->getComponentsInChildren<Animator>();
    const auto shown = [&] {
        return stars.map([](const auto& star) { return int(star->currentState().isName("shown")); });
    };
    runSeconds(0.1f);
    EXPECT_THAT(shown(), ElementsAre(1, 0, 0));
    runSeconds(0.4f);
    EXPECT_THAT(shown(), ElementsAre(1, 1, 0));
    EXPECT_TRUE(set.empty());
    runSeconds(0.4f);
    EXPECT_THAT(set, ElementsAre("'Done' bool of 'True'"));

    // A tap on the empty corner hurries the animators: Speed goes from 1 to 5.
    tapAt({5, 5});
    EXPECT_EQ(stars[0]->getFloat("Speed"), 5);
}

TEST_F(ControlsTest, AParameterReachesTheAnimatorsThatWrapItsWindowWithoutABreak) {
    const Ref<Animator> far = place<Animator>(R"(
fill: true
Animator: {controller: {parameters: {Lit: false}, states: {idle: {}}}}
children:
  - name: Plain
    children:
      - name: Near
        Animator: {controller: {parameters: {Lit: false}, states: {idle: {}}}}
        children:
          - name: Window
            AnimatorController: {}
            children: [{name: Inner, Animator: {controller: {parameters: {Lit: false}, states: {idle: {}}}}}])");
    runFrames();
    // Lit starts false in all three animators, so a true can come from this call alone. It goes
    // down to Inner and up to Near, the direct parent.
    far->object()->findDescendant("Window")->getComponent<AnimatorController>()->setParameter(
        AnimatorParameter::booling("Lit", true), false);
    const auto lit = [&](std::string_view name) {
        const Ref<SceneObject> object = name.empty() ? far->object() : far->object()->findDescendant(name);
        return object->getComponent<Animator>()->getBool("Lit");
    };
    EXPECT_TRUE(lit("Inner"));
    EXPECT_TRUE(lit("Near"));
    EXPECT_FALSE(lit("")) << "a plain object between them ends the walk upwards";
}

// Go takes the animator into walk, and 1 s of its 2 s gives a normalized time of 0.5. The second
// spent inactive must not count, and a fresh start would show as the idle state or a time near 0.
TEST_F(ControlsTest, APreservedAnimatorGoesOnWhereItWasDespiteATrigger) {
    const Ref<Animator> animator = place<Animator>(R"(
fill: true
AnimatorPreserves: {}
Animator:
  controller:
    parameters: {Go: trigger, Stars: 0, Lit: false}
    states: {idle: {to: {walk: Go}}, walk: {length: 2}})");
    animator->setTrigger("Go");
    animator->setInteger("Stars", 3);
    runSeconds(1);
    animator->object()->setActive(false);
    // Set while the object is inactive, the value must still be there after it wakes.
    animator->getComponent<AnimatorPreserves>()->SetBool("Lit", true);
    runSeconds(1);
    animator->object()->setActive(true);
    runFrames();
    EXPECT_TRUE(animator->currentState().isName("walk"));
    EXPECT_NEAR(animator->currentState().normalizedTime, 0.5, 0.03);
    EXPECT_EQ(animator->getInteger("Stars"), 3);
    EXPECT_TRUE(animator->getBool("Lit"));
}

// Left to themselves the two would stand near 0.45 and 0.1 of the 2 s loop, having run for 0.9 s
// and 0.2 s. The tolerance of 0.011 is about 0.02 s.
TEST_F(ControlsTest, ALatecomerFallsInStep) {
    const char* blinker = "{fill: true, Animator: {controller: {states: "
                          "{blink: {length: 2, wrap: loop, behaviours: {AnimatorSyncBehaviour: {}}}}}}}";
    const Ref<Animator> first = place<Animator>(blinker);
    runSeconds(0.7f);
    const Ref<Animator> second = place<Animator>(blinker);
    runSeconds(0.2f);
    EXPECT_NEAR(second->currentState().normalizedTime, first->currentState().normalizedTime, 0.011);
}

// From 340 to 20 degrees the short way is 40 degrees through 0, so the middle of the turn lies at
// 0; the long way would pass 180 there.
TEST_F(ControlsTest, ARotationTurnsTheShortWayAtEveryEntry) {
    const Ref<Animator> animator = place<Animator>("{fill: true, Animator: {controller: {states: {rest: {}, turn: "
                                                   "{behaviours: {Rotation: {angles: [0, 0, 20]}}}}}}}");
    for (int entry = 0; entry < 2; ++entry) {
        animator->transform()->setLocalEulerAngles({0, 0, 340});
        animator->play("turn");
        runSeconds(0.5f);
        EXPECT_NEAR(math::deltaAngle(0, animator->transform()->localEulerAngles().z), 0, 2);
        runSeconds(1);
        // Leaving for rest makes the next play a new entry into turn, which has to find its way
        // from the angle set anew.
        animator->play("rest");
        runFrames();
    }
}

TEST_F(ControlsTest, StatesResizeAndMoveAsCodeTellsThem) {
    const Ref<Animator> animator = place<Animator>(R"(
size: 100
TransactionAnimatorHelper: {newPosition: [400, 0, 0]}
Animator:
  controller:
    parameters: {Speed: 1.0}
    states:
      move:
        keys: {TransactionAnimatorHelper.transactionAmount: {0: 0, 1: 1}}
        speed: Speed
        behaviours: {Transaction: {}, SizeDelta: {targetPath: ., duration: 0.5, start: 100, end: 300}}
        to: {rest: end}
      rest: {})");
    const Ref<RectTransform> rect = RectTransform::of(animator);
    runSeconds(0.22f);
    // The size grows from 100 to 300 in 0.5 s: after 0.22 s an even growth gives 188, and the
    // frames run by place() add a little.
    EXPECT_NEAR(rect->anchoredPosition().x, 200, 40);
    EXPECT_NEAR(rect->size().x, 200, 20);
    runSeconds(0.4f);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(400, 0));
    EXPECT_EQ(rect->size(), Vec2(300, 300));
    // Speed scales the pace of the move state, so it has to read 1 again once that state is over.
    EXPECT_EQ(animator->getFloat("Speed"), 1);
}

} // namespace
} // namespace tw
