/*
 * Moves, turns or resizes objects while an animator state plays. Each behaviour notes its starting
 * values on entry, interpolates on update and writes the end value on exit, so that a state left
 * early still ends in the right place. They differ in their clock: `Rotation` counts real time,
 * `SizeDelta` follows the state's normalized time, and `Transaction` reads an amount from the
 * helper component.
 */
#include "game/gui/controls/animation/MotionBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace tw {
namespace {

constexpr char kSpeed[] = "Speed";

Ref<SceneObject> objectAt(const Animator& animator, const std::string& path) {
    const Ref<SceneObject> found = animator.object()->find(path == "." ? "" : path);
    if (!found) {
        throw Error("'" + animator.object()->name() + "' has no '" + path + "' for its state behaviour to move");
    }
    return found;
}

} // namespace

TW_FIELDS(Rotation, duration, angles, targetPath);

// The result may lie outside 0 to 360 so that a plain lerp takes the short way: from 350 to 10 the
// difference is 20, which gives 370, not a turn back through 340 degrees.
float Rotation::minimumAxisRotation(float start, float end) {
    return start + math::deltaAngle(start, end);
}

void Rotation::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // A target that is already set is kept, so the path is looked up at most once while the target
    // lives.
    target = target ? target : objectAt(animator, targetPath)->transform();
    // Every entry turns anew: a flag kept from an earlier turn would make each later one a jump at the state's end.
    _done = false;
    _startTime = Time::realtime();
    _startAngles = target->localEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = minimumAxisRotation(_startAngles[axis], angles[axis]);
    }
}

void Rotation::onStateUpdate(Animator&, const AnimatorStateInfo&, int) {
    if (!_done) {
        // A duration of zero or less counts as finished, which avoids the division and puts the
        // target at its end in the first update.
        const float progress = duration > 0 ? (Time::realtime() - _startTime) / duration : 1;
        _done = progress >= 1;
        target->setLocalEulerAngles(Vec3::lerp(_startAngles, angles, progress));
    }
}

void Rotation::onStateExit(Animator&, const AnimatorStateInfo&, int) {
    target->setLocalEulerAngles(angles);
}

TW_FIELDS(SizeDelta, targetPath, duration, start, end);

void SizeDelta::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // With neither target nor path, the resizing is skipped, but the speed is still changed and
    // put back.
    if (!target && !targetPath.empty()) {
        target = RectTransform::of(objectAt(animator, targetPath));
    }
    // An endless speed would leave the state's time undefined.
    constexpr float kShortestDuration = 0.001f;
    // Read before it is overwritten, because the exit gives this value back to the animator. A
    // duration of 0.5 sets the speed to 2, and a duration of 0 sets it to 1000.
    _speed = animator.getFloat(kSpeed);
    animator.setFloat(kSpeed, 1 / std::max(duration, kShortestDuration));
}

void SizeDelta::onStateUpdate(Animator&, const AnimatorStateInfo& state, int) {
    if (target) {
        target->setSizeDelta(Vec2::lerp(start, end, state.normalizedTime));
    }
}

void SizeDelta::onStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (target) {
        target->setSizeDelta(end);
    }
    animator.setFloat(kSpeed, _speed);
}

TW_FIELDS(TransactionAnimatorHelper, transactionAmount, newPosition);
TW_TABLE(Transaction) {}

void Transaction::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    _transactionHelper = animator.getComponent<TransactionAnimatorHelper>();
    _startPosition = RectTransform::of(&animator)->anchoredPosition();
    // Read once, so `newPosition` must be set before the state is entered; a later change waits
    // for the next entry. Without a helper the end is the start, and the exit puts the rectangle
    // back there.
    _endPosition = _transactionHelper ? _transactionHelper->newPosition.xy() : _startPosition;
}

void Transaction::onStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
    if (_transactionHelper) {
        // From (0, 0) to (200, 0), an amount of 0.25 gives (50, 0).
        const Vec2 position = Vec2::lerp(_startPosition, _endPosition, _transactionHelper->transactionAmount);
        RectTransform::of(&animator)->setAnchoredPosition(position);
    }
}

void Transaction::onStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    RectTransform::of(&animator)->setAnchoredPosition(_endPosition);
}

} // namespace tw
