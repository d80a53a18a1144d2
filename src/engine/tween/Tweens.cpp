/*
 * Gives each kind of tween its course and hands it to `Tween::start`. All but `value` and
 * `rotateBy` go through `drive`, which binds a property and reads its start value when the delay
 * is over, then writes what the course gives on each step. The functions that stop, pause, resume
 * or ask look the tweens up by owner and name.
 */
#include "engine/tween/Tweens.h"

#include "engine/animation/PropertyBinding.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace tw {
namespace {

constexpr float kShakesPerSecond = 11;

template <class T>
T between(T from, T to, float progress) {
    // The sum can miss `to` by a rounding error, so the end is given as it is. Progress is not
    // clamped: from 0 to 10, an ease that reaches 1.1 gives 11.
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Drives one of the properties that clips have; `course` gives its value from the start value and the progress.
template <class Course>
void drive(ObjectArg object, Tween::Kind kind, const char* property, TweenOptions options, Course course) {
    // The lambda outlives this call and copies `property` as a bare pointer, so callers must pass
    // a string that lasts, such as a literal.
    Tween::start(object, kind, std::move(options), [=](SceneObject& owner) -> Tween::Step {
        const std::shared_ptr<PropertyBinding> binding = PropertyBinding::create(owner, property);
        return [=, start = binding->get().xyz()](float progress) { binding->set({Vec4(course(start, progress), 0)}); };
    });
}

void driveTo(ObjectArg object, Tween::Kind kind, const char* property, Vec3 target, TweenOptions options) {
    drive(object, kind, property, std::move(options),
          [target](Vec3 start, float progress) { return between(start, target, progress); });
}

void shake(ObjectArg object, Tween::Kind kind, const char* property, Vec3 amount, TweenOptions options) {
    // In radians over the whole tween: a time of 0.5 makes 5.5 swings along x, 7.15 along y and
    // 4.4 along z.
    const float turns = 2 * math::kPi * kShakesPerSecond * options.time;
    drive(object, kind, property, std::move(options), [=](Vec3 start, float progress) {
        // Each axis has its own pace, or the object would swing along one line.
        const float phase = progress * turns;
        const Vec3 swing(std::sin(phase), std::sin(phase * 1.3f), std::sin(phase * 0.8f));
        // The last factor shrinks the swing: with an amount of 10, it is at most 2.5 at progress
        // 0.75, and exactly 0 at 1, which leaves `start`.
        return start + amount * swing * (1 - progress);
    });
}

} // namespace

TW_ENUM_VALUES(TweenLoopType, none, loop, pingPong);

void Tweens::value(ObjectArg owner, float from, float to, Action<float> onUpdate, TweenOptions options) {
    // The number travels in x, so that both overloads share one course.
    value(
        owner, Vec3(from, 0, 0), Vec3(to, 0, 0), [onUpdate](Vec3 now) { onUpdate.callIfSet(now.x); },
        std::move(options));
}

void Tweens::value(ObjectArg owner, Vec3 from, Vec3 to, Action<Vec3> onUpdate, TweenOptions options) {
    // The owner is not read or written here; it decides only how long the tween lives and when it
    // waits.
    Tween::start(owner, Tween::Kind::Value, std::move(options), [=](SceneObject&) -> Tween::Step {
        return [=](float progress) { onUpdate.callIfSet(between(from, to, progress)); };
    });
}

void Tweens::moveTo(ObjectArg object, Vec3 position, TweenOptions options) {
    driveTo(object, Tween::Kind::Move, "position", position, std::move(options));
}

void Tweens::scaleTo(ObjectArg object, Vec3 scale, TweenOptions options) {
    driveTo(object, Tween::Kind::Scale, "scale", scale, std::move(options));
}

void Tweens::rotateTo(ObjectArg object, Vec3 degrees, TweenOptions options) {
    drive(object, Tween::Kind::Rotate, "rotation", std::move(options), [degrees](Vec3 start, float progress) {
        for (int axis = 0; axis < 3; ++axis) {
            // Moves the start by whole turns until it lies within half a turn of the target: from
            // 350 to 10 the difference is 20, so the start becomes -10 and the object turns 20
            // degrees, not 340 back. `start` is this call's own copy, so the shift does not add up
            // over the steps.
            start[axis] = degrees[axis] - math::deltaAngle(start[axis], degrees[axis]);
        }
        return between(start, degrees, progress);
    });
}

void Tweens::rotateBy(ObjectArg object, Vec3 degrees, TweenOptions options) {
    // Shares its kind with `rotateTo`, so that either one replaces the other.
    Tween::start(object, Tween::Kind::Rotate, std::move(options), [degrees](SceneObject& owner) -> Tween::Step {
        // The angles are scaled before they become a quaternion. Halfway through 360 this gives
        // 180, whereas blending towards the finished quaternion would not move, as a full turn
        // equals none. Multiplying on the right turns about the object's own axes.
        return [degrees, object = Ref<SceneObject>(&owner), start = owner.transform()->localRotation()](
                   float progress) { object->transform()->setLocalRotation(start * Quat::euler(degrees * progress)); };
    });
}

void Tweens::fadeTo(ObjectArg object, float alpha, TweenOptions options) {
    driveTo(object, Tween::Kind::Fade, "alpha", Vec3::one() * alpha, std::move(options));
}

void Tweens::punchScale(ObjectArg object, Vec3 amount, TweenOptions options) {
    // The curve's value is an offset on top of the start: a start of 1, an amount of 0.2 and a
    // curve value of 0.5 give 1.1.
    drive(object, Tween::Kind::PunchScale, "scale", std::move(options),
          [amount](Vec3 start, float progress) { return start + amount * EaseCurve::punch(1, progress); });
}

void Tweens::shakePosition(ObjectArg object, Vec3 amount, TweenOptions options) {
    shake(object, Tween::Kind::ShakePosition, "position", amount, std::move(options));
}

void Tweens::shakeRotation(ObjectArg object, Vec3 degrees, TweenOptions options) {
    shake(object, Tween::Kind::ShakeRotation, "rotation", degrees, std::move(options));
}

void Tweens::stop(ObjectArg owner, std::string_view name) {
    for (const Ptr<Tween>& tween : Tween::find(owner, name)) {
        // Only marks the tween, which stays in the list until the next `advanceAll`; `find` passes
        // over it from now on.
        tween->stop();
    }
}

void Tweens::pause(ObjectArg owner, std::string_view name) {
    for (const Ptr<Tween>& tween : Tween::find(owner, name)) {
        // A paused tween counts no time, neither towards its delay nor towards its course.
        tween->paused = true;
    }
}

void Tweens::resume(ObjectArg owner, std::string_view name) {
    for (const Ptr<Tween>& tween : Tween::find(owner, name)) {
        tween->paused = false;
    }
}

bool Tweens::isRunning(ObjectArg owner, std::string_view name) {
    return !Tween::find(owner, name).empty();
}

} // namespace tw
