/*
 * Runs animator graphs written as YAML and checks states, events, blending and error messages. In
 * most tests start() adds the graph as content, spawns an object with a Puppet, an "Arm" and the
 * Animator, and runs one frame so that the first state is entered. The tests then move time on and
 * read what the graph wrote to the Puppet or called on it. Expected values such as 15 after 26
 * frames rest on a frame of 0.02 seconds.
 */
#include "AnimationTest.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tw {
namespace {

// Writes into the Puppet's notes, so the animator's object must have one; the order of entering
// and leaving can then be read as text.
class Witness : public StateBehaviour {
    TW_CLASS(Witness, StateBehaviour);

    void onStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.getComponent<Puppet>()->note("+" + word);
    }
    void onStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.getComponent<Puppet>()->note("-" + word);
    }

    std::string word;
};
TW_FIELDS(Witness, word);

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() { StateBehaviours::add<Witness>(); }

    void start(const std::string& graph) {
        // The number gives each graph of a test its own asset name, so a second start() does not
        // meet the first graph.
        const std::string name = "Graph" + std::to_string(++_graphs);
        addContent({{name + ".anim.yaml", graph}});
        _animator = spawnWith<Animator>("{controller: " + name + "}");
        // This frame enters the first state at time 0 and calls events placed there, before the
        // test does anything.
        runFrames();
    }

    bool isIn(const char* state, int layer = 0) const { return _animator->currentState(layer).isName(state); }

    Ref<Animator> _animator;
    int _graphs = 0;
};

TEST_F(AnimatorTest, ConditionsMoveItAndATriggerServesEveryLayerOnce) {
    start(R"(
parameters: {Go: trigger, Busy: true, Stars: 0, Speed: 1.0}
states:
  rest: {to: {run: Go}}
  run: {length: 1, speed: Speed, tag: Moving, to: {rest: end and not Busy or Stars > 2}}
layers:
  Arrow: {states: {down: {}, up: {}}, any: {up: Go}}
)");
    _animator->setBool("Unknown", true);
    // An unknown name is ignored, and setting a trigger as if it were a bool does not fire it.
    _animator->setBool("Go", true);
    runFrames();
    EXPECT_TRUE(isIn("Base.rest"));

    _animator->setTrigger("Go");
    _animator->setFloat("Speed", 2);
    runFrames();
    EXPECT_TRUE(_animator->currentState().isTag("Moving"));
    // Both layers wait for Go, and one setTrigger() moves them in the same frame.
    EXPECT_TRUE(isIn("Arrow.up", 1));

    runSeconds(1);
    // One second at speed 2 passes the clip's length twice. The state stays because Busy blocks
    // the first half of its condition.
    EXPECT_NEAR(_animator->currentState().normalizedTime, 2, 0.05);
    _animator->setInteger("Stars", 3);
    runFrames(2);
    // Stars > 2 is enough by itself, as "and" binds tighter than "or". Staying in rest also shows
    // that Go was used up, or it would run again.
    EXPECT_TRUE(isIn("rest"));
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEventAndNoLastPose) {
    start(R"(
states:
  swing:
    keys:
      Arm:position.x: {0: 0, 0.1 outBack: 7}
      Arm:active: {0: true, 0.09: false}
      Puppet.caption: {0: before, 0.05: after}
    events: {0: {note: first}, end: {note: last}, 0.05: [{note: middle}]}
    to: {done: end}
  done: {}
)");
    // A frame now covers about a second, ten times the length of the clip.
    Time::setTimeScale(50);
    runFrames(3);
    EXPECT_TRUE(isIn("done"));
    // The events are called by time, not in the order they are written.
    EXPECT_EQ(_puppet->notes, "first middle last ");
    EXPECT_EQ(_puppet->caption, "after");
    // outBack swings past its target before settling, so the exact 7 shows that the final pose was
    // applied.
    EXPECT_EQ(_object->find("Arm")->transform()->localPosition(), Vec3(7, 0, 0));
    EXPECT_FALSE(_object->find("Arm")->activeSelf());
}

TEST_F(AnimatorTest, LoopsCallEachLapAndAnEndedClipLeavesItsFieldAlone) {
    start(R"(
states: {rise: {keys: {Puppet.level: {0: 0, 0.1: 5}}}}
layers: {Pulse: {states: {beat: {wrap: loop, length: 0.5, events: {0: {note: beat}}}}}}
)");
    runSeconds(0.2f);
    EXPECT_EQ(_puppet->level, 5);
    const int writes = _puppet->writes;
    runSeconds(1);
    // The clip ended at 0.1 seconds; from then on the field must not be written, or it would
    // overrule other code that sets it.
    EXPECT_EQ(_puppet->writes, writes);
    // About 1.2 seconds have run, with laps starting at 0, 0.5 and 1.0.
    EXPECT_EQ(_puppet->notes, "beat beat beat ");
}

TEST_F(AnimatorTest, CrossFadesAndLayerWeightsBlend) {
    start(R"(
parameters: {Up: false}
states:
  low: {keys: {Puppet.level: 10}, behaviours: {Witness: {word: low}}, to: {high: Up fade 1}}
  high: {keys: {Puppet.level: 20}, behaviours: {Witness: {word: high}}}
layers: {Over: {weight: 0, states: {top: {keys: {Puppet.level: 100}}}}}
)");
    _animator->setBool("Up", true);
    // The first frame starts the fade and the other 25 cover half of its second, halfway from 10
    // to 20.
    runFrames(26);
    EXPECT_NEAR(_puppet->level, 15, 0.01);
    EXPECT_TRUE(isIn("low") && _animator->nextState().isName("high"));
    // The new state is entered as the fade begins, but the old one is left when it ends, so "-low"
    // is still to come.
    EXPECT_EQ(_puppet->notes, "+low +high ");

    runSeconds(0.6f);
    _animator->setLayerWeight(1, 0.25f);
    runFrames();
    EXPECT_FALSE(_animator->isInTransition());
    // The upper layer pulls a quarter of the way from 20 to 100, which is 20 + 0.25 * 80.
    EXPECT_EQ(_puppet->level, 40);
    EXPECT_EQ(_puppet->notes, "+low +high -low ");
}

TEST_F(AnimatorTest, DisablingPausesWhileSwitchingOffStartsOver) {
    start("{parameters: {On: false, Go: trigger}, states: {a: {to: {b: On or Go}}, b: {length: 1}}}");
    _animator->setBool("On", true);
    // One frame to change to b, then ten that bring it to 0.2 of its length.
    runFrames(11);
    _animator->setEnabled(false);
    runSeconds(1);
    _animator->setEnabled(true);
    _object->setActive(false);
    EXPECT_FALSE(_animator->isInitialized());
    // After switching off, the last state and parameters can still be read; they are reset when
    // the object comes back.
    EXPECT_TRUE(isIn("b") && _animator->getBool("On"));
    EXPECT_NEAR(_animator->currentState().normalizedTime, 0.2, 0.001);

    // Set while the object is off, the trigger is lost in the restart, so the animator stays in a.
    _animator->setTrigger("Go");
    _object->setActive(true);
    runFrames(2);
    EXPECT_TRUE(isIn("a"));
    EXPECT_FALSE(_animator->getBool("On"));
}

TEST_F(AnimatorTest, AnEventMayRestartOrDestroyItsOwnObject) {
    start(R"(
states:
  rest: {}
  flip: {events: {0.1: [restart, {note: stale}]}}
  leave: {keys: {scale: {0: 1, 1: 0}}, events: {0.1: [vanish, {note: stale}]}}
)");
    _animator->play("flip");
    // At 0.1 the event switches the object off and on, which puts the graph back in rest. The note
    // after it in the same list belongs to the abandoned run and must be dropped.
    runSeconds(0.3f);
    EXPECT_TRUE(isIn("rest"));
    EXPECT_EQ(_puppet->notes, "");

    _animator->play("leave");
    runSeconds(0.3f);
    // The clip was still writing the scale when its event destroyed the object, so the animator
    // has to stop in the middle of its own update.
    EXPECT_FALSE(_object);
}

TEST_F(AnimatorTest, ExtendsReversesJumpsAndSwapsGraphs) {
    addContent(
        {{"Parent.anim.yaml", "states: {show: {keys: {Puppet.level: {0: 0, 1: 10}}, events: {end: {note: shown}}}}"}});
    start(R"(
extends: Parent
states:
  show: {keys: {Arm:scale: {0: 1, 2: 3}}}
  hide: {clip: show, reverse: true}
)");
    runSeconds(1.5f);
    EXPECT_EQ(_puppet->level, 10);
    // The added keys stretch the clip to 2 seconds, which moves its end event there too; the level
    // meanwhile holds its last key.
    EXPECT_EQ(_puppet->notes, "");

    _animator->play("hide", 0, 0.75f);
    EXPECT_TRUE(isIn("hide"));
    runFrames();
    // Backwards, 0.75 of the way is 0.5 seconds into the clip, where the level is halfway to 10.
    EXPECT_EQ(_puppet->level, 5);

    _animator->setController(Assets::load<AnimatorGraph>("Parent"));
    runSeconds(1.1f);
    // The new graph starts over with the parent's own length of 1 second, so its end is reached
    // this time.
    EXPECT_EQ(_puppet->notes, "shown ");
}

TEST_F(AnimatorTest, TheInterfaceMovesWhileTheGameIsPaused) {
    const Ref<SceneObject> panel = spawn(R"(
components:
  RectTransform: {anchoredPosition: [100, 50]}
  Animator: {controller: {states: {in: {keys: {alpha: {0: 0, 1: 1}, offset: {0: [0, -40], 1: 0}}}}}}
)");
    // This animator has no RectTransform and follows the game's clock, as a contrast to the panel.
    start("states: {a: {length: 1}}");
    Time::setTimeScale(0);
    runFrames(25);
    EXPECT_EQ(_animator->currentState().normalizedTime, 0);
    // The panel lists no CanvasGroup; animating alpha brought one along.
    EXPECT_NEAR(panel->getComponent<CanvasGroup>()->alpha(), 0.5, 0.001);

    // Cut off halfway, the panel stands about 20 below its place. The offset must still count from
    // (100, 50), not from where it stopped.
    panel->setActive(false);
    panel->setActive(true);
    runSeconds(1.1f);
    EXPECT_LT(Vec2::distance(RectTransform::of(panel)->anchoredPosition(), {100, 50}), 0.001);
}

TEST_F(AnimatorTest, DrivesColoursAndOnlyItsOwnCopyOfAMaterial) {
    const Ref<SceneObject> object = spawn(R"(
Animator: {controller: {states: {a: {keys: {Box:material._Color: "#FF0000", Icon:color.a: 0.5, Icon:Image.enabled: false}}}}}
children:
  - {name: Box, MeshRenderer: {}}
  - {name: Icon, Image: {color: [0, 1, 0]}}
)");
    const Ptr<Material> shared = Material::create("Tidewell/Lit");
    const Ref<MeshRenderer> box = object->getComponentInChildren<MeshRenderer>();
    box->setSharedMaterial(shared);
    runFrames();
    EXPECT_EQ(box->material()->color(), Color::red());
    // The colour went to the renderer's own copy; writing to the shared material would tint
    // everything that uses it.
    EXPECT_NE(shared->color(), Color::red());
    // The key sets alpha alone, and the green from the description stays.
    EXPECT_EQ(object->getComponentInChildren<Image>()->color(), Color(0, 1, 0, 0.5f));
    EXPECT_FALSE(object->getComponentInChildren<Image>()->enabled());
}

TEST_F(AnimatorTest, FaultyContentIsReportedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {{"keys: {Leg:scale: 1}", "nothing at the path 'Leg'"},
                                                         {"keys: {Puppet.height: 1}", "no property 'Puppet.height'"},
                                                         {"keys: {scale: tall}", "must be numbers"},
                                                         {"keys: {scale: {1 wobbly: 1}}", "unknown easing"},
                                                         {"keys: {scale: {1: 1, 0: 1}}", "order of time"},
                                                         {"events: {0: shout}", "the method 'shout'"},
                                                         {"to: {nowhere: end}", "no state 'nowhere'"},
                                                         {"to: {a: Missing}", "unknown parameter 'Missing'"},
                                                         {"behaviours: {Nobody: {}}", "unknown state behaviour"},
                                                         {"clip: Absent", "no clip 'Absent'"}};
    for (const auto& [state, message] : cases) {
        const auto check = [&] {
            // The animator is disabled so that the fault comes from checkContent() and not from
            // running the graph. spawnWith() puts the component on the fourth line of its text,
            // hence ":4: " below.
            spawnWith<Animator>("{enabled: false, controller: {states: {a: {" + state + "}}}}")->checkContent();
        };
        EXPECT_THAT(check, testing::ThrowsMessage<Error>(
                               testing::AllOf(testing::HasSubstr(message), testing::HasSubstr(":4: "))));
    }
    const auto picture =
        spawnWith<Animator>("{enabled: false, controller: {states: {a: {keys: {Image.sprite: Gone}}}}}");
    // With the Image in place the path resolves, so the check gets as far as the missing sprite.
    picture->object()->addComponent<Image>();
    EXPECT_THAT([&] { picture->checkContent(); },
                testing::ThrowsMessage<Error>(testing::ContainsRegex(":4: .*'Gone'")));
    // A question mark before the path makes it optional, so the absent Leg is no fault.
    EXPECT_NO_THROW(spawnWith<Animator>(R"({controller: {states: {a: {keys: {"?Leg:scale": 1}}}}})")->checkContent());
}

} // namespace
} // namespace tw
