/*
 * Moves a camera rig by up to two tweens, one for the position and one for the Euler angles. Each
 * glide or jump first calls leavePose, which stores the present pose and stops running tweens; a
 * glide then starts from that stored pose. goBack therefore also stores the pose it leaves, and a
 * second call returns there.
 */
#include "game/graphics/cameras/Transition.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace tw::Cameras {

namespace {

constexpr float kAnimatedSeconds = 0.5f;
/// Differences below these are the rounding of a pose that was set and read back.
constexpr float kSamePlace = 1e-5f;
constexpr float kSameAngle = 1e-3f;

Vec3 minimizeRotationAngle(Vec3 current, Vec3 target) {
    // From 350 to 10 degrees the difference is 20, so the target becomes 370 and the tween turns
    // 20 degrees forward instead of 340 back.
    return current + Vec3(math::deltaAngle(current.x, target.x), math::deltaAngle(current.y, target.y),
                          math::deltaAngle(current.z, target.z));
}

} // namespace

TW_FIELDS(Transition, easeType);

void Transition::animateTransition(ObjectArg targetTransform) {
    const Transform& target = *targetTransform->transform();
    animateTransition(target.position(), target.rotation(), animateTime);
}

void Transition::animateTransition(Vec3 position, Quat rotation, float time,
                                   std::optional<EaseCurveType> easeTypeReplace) {
    leavePose();
    // With nowhere to go the glide is over at once. Left as it was, the flag of a glide just stopped would never be
    // set, and whoever waits for it would hang.
    _isTransitionComplete = true;
    const EaseCurveType ease = easeTypeReplace.value_or(easeType);
    // leavePose has just stored the present pose here, so this measures the way still to go, even
    // when a glide was cut short.
    if (Vec3::distance(previousPosition, position) > kSamePlace) {
        tween(time, previousPosition, position, &Transform::setPosition, ease);
    }
    const Vec3 angles = previousRotation.eulerAngles();
    const Vec3 targetAngles = minimizeRotationAngle(angles, rotation.eulerAngles());
    if (Vec3::distance(angles, targetAngles) > kSameAngle) {
        tween(time, angles, targetAngles, &Transform::setEulerAngles, ease);
    }
}

void Transition::tween(float time, Vec3 from, Vec3 to, void (Transform::*setter)(Vec3), EaseCurveType ease) {
    _start = Time::realtime();
    _isTransitionComplete = false;
    Tweens::value(this, from, to, bind(transform(), setter),
                  {.time = time, .ease = ease, .ignoreTimeScale = true, .onComplete = bind(this, [this] {
                                                                            _isTransitionComplete = true;
                                                                        })});
}

void Transition::goBack() {
    // The pose is passed by value because leavePose overwrites both fields; by reference, the rig
    // would be sent to where it already stands.
    animateTransition(previousPosition, previousRotation, animateTime);
}

void Transition::setCamera(ObjectArg cameraTransform) {
    leavePose();
    transform()->setPosition(cameraTransform->transform()->localPosition());
    transform()->setRotation(cameraTransform->transform()->localRotation());
}

void Transition::leavePose() {
    previousPosition = transform()->position();
    previousRotation = transform()->rotation();
    Tweens::stop(this);
}

bool Transition::animated() const {
    // A jump stops the tweens but leaves _start alone, so the clock by itself could not tell that
    // the glide has ended.
    return Tweens::isRunning(this) && Time::realtime() - _start < kAnimatedSeconds;
}

} // namespace tw::Cameras
