/*
 * Runs tweens on the puppet and its object, started from code or described in content, and checks
 * where values end and which callbacks ran. Callbacks leave words in the puppet's notes, so one
 * string shows their number and order. Pausing, stopping, switching the object off and destroying
 * it are each tried in the middle of a tween.
 */
#include "AnimationTest.h"

#include "engine/tween/TweenAnimation.h"

namespace tw {
namespace {

class TweensTest : public AnimationTest {
protected:
    void count(float to, TweenOptions options) {
        options.onStart = bind(_puppet, [puppet = _puppet] { puppet->note("start"); });
        // The note tells whether the puppet still counts as running inside the callback; a
        // finished tween must be gone by then, which gives "done".
        options.onComplete =
            bind(_puppet, [puppet = _puppet] { puppet->note(Tweens::isRunning(puppet) ? "busy" : "done"); });
        Tweens::value(_object, 0, to, bind(_puppet, [puppet = _puppet](float value) { puppet->level = value; }),
                      options);
    }

    Ref<TweenAnimation> _described = spawnWith<TweenAnimation>(
        "{tweens: [{id: grow, from: 0, to: 2, time: 1, onComplete: note}, {id: other, kind: Move, to: 9}]}");
};

TEST_F(TweensTest, WaitsForItsDelayAndEndsExactlyOnTheTarget) {
    Time::setTimeScale(0);
    count(0.7f, {.time = 0.25f, .delay = 0.1f, .ease = EaseCurveType::easeOutExpo, .ignoreTimeScale = true});
    runFrames(4);
    EXPECT_EQ(_puppet->notes, "");
    runSeconds(1);
    // easeOutExpo stops at 1 - 2^-10 of the way, so the exact 0.7 needs the target itself to be
    // set at the end.
    EXPECT_EQ(_puppet->level, 0.7f);
    EXPECT_EQ(_puppet->notes, "start done ");
}

TEST_F(TweensTest, PausesLoopsAndStopsByName) {
    count(10, {.name = "count", .loop = TweenLoopType::pingPong});
    Tweens::moveTo(_object, {1, 2, 3}, {.time = 3});
    runSeconds(1.2f);
    Tweens::pause(_object, "count");
    runSeconds(1);
    // The level is that of 1.2 s; the second spent in pause must not move it.
    EXPECT_NEAR(_puppet->level, 8, 0.01);

    Tweens::stop(_object, "count");
    EXPECT_TRUE(Tweens::isRunning(_object) && !Tweens::isRunning(_object, "count"));
    runSeconds(1);
    EXPECT_EQ(_object->transform()->localPosition(), Vec3(1, 2, 3));
    // Stopping a tween does not complete it, so no "done" follows. The unnamed move was neither
    // paused nor stopped and arrives after its 3 s.
    EXPECT_EQ(_puppet->notes, "start ");
}

TEST_F(TweensTest, RepeatedShakesAndPunchesLeaveNoDrift) {
    for (int i = 0; i < 3; ++i) {
        Tweens::shakePosition(_object, {15, 0, 0}, {.time = 0.5f});
        Tweens::punchScale(_object, Vec3::one(), {.time = 0.5f});
        // The next shake starts while the last is still displacing the object. Taking that
        // displaced place as the one to return to would add up to a drift.
        runFrames(3);
        EXPECT_NE(_object->transform()->localPosition().x, 0);
    }
    runSeconds(1);
    EXPECT_EQ(_object->transform()->localPosition(), Vec3::zero());
    EXPECT_EQ(_object->transform()->localScale(), Vec3::one());
}

TEST_F(TweensTest, WaitsWhileItsObjectIsOffAndGoesWithIt) {
    count(10, {});
    _object->setActive(false);
    runSeconds(2);
    EXPECT_EQ(_puppet->notes, "");

    _object->setActive(true);
    // The setter destroys the object from inside its own tween, while a scale tween on the same
    // object is still pending.
    Tweens::value(_object, 0, 1, [puppet = _puppet](float) { puppet->vanish(); }, {});
    Tweens::scaleTo(_object, {}, {});
    runSeconds(2);
    EXPECT_FALSE(_object);
}

TEST_F(TweensTest, DescribedTweensPlayByIdAndGoOnAfterAPause) {
    _described->play("grow");
    runSeconds(0.5f);
    _described->pause();
    runSeconds(1);
    EXPECT_NEAR(_object->transform()->localScale().x, 1, 0.01);
    _described->play("grow");
    // grow goes on from 1 and needs 0.5 s more; started afresh it would not finish in 0.6 s. The
    // note without text adds just its space.
    runSeconds(0.6f);
    EXPECT_EQ(_puppet->notes, " ");
    EXPECT_EQ(_object->transform()->localPosition(), Vec3::zero());
}

} // namespace
} // namespace tw
