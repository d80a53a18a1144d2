/*
 * Sways a camera and the sky box along two sine waves, one for drift and one for roll, each with
 * its own clock. whenStarted stores the starting poses, and each frame adds its offset to those,
 * not to the current pose, so the sway cannot wander off.
 */
#include "game/graphics/cameras/CameraPitching.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/scene/SceneUtils.h"

namespace tw {

namespace {

/// From -1 to 1, after one more frame.
float oscillate(float& time, float period) {
    time += Time::deltaTime();
    // With a period of 6, a time of 1.5 gives 1, 3 gives 0 and 4.5 gives -1.
    const float value = std::sin(2 * math::kPi * time / period);
    if (time >= period) {
        time = 0;
    }
    return value;
}

} // namespace

TW_FIELDS(CameraPitching, xPositionPitch, xPositionTemp, zRotationPitch, zRotationTemp);

CameraPitching::Swayed CameraPitching::Swayed::from(const Ref<Transform>& transform) {
    return {transform, transform->localPosition(), transform->localEulerAngles()};
}

void CameraPitching::Swayed::sway(float drift, float roll) const {
    // Without a sky box in the scene _skybox holds no transform, and swaying it does nothing.
    if (transform) {
        transform->setLocalPosition(startPosition + Vec3(drift, 0, 0));
        transform->setLocalEulerAngles(startRotation + Vec3(0, 0, roll));
    }
}

void CameraPitching::whenStarted() {
    _camera = Swayed::from(transform());
    // Among all loaded objects: a sky box switched off now and on later sways from then on.
    if (const Ref<SceneObject> skybox = SceneUtils::objectByNameFromAll("Skybox")) {
        _skybox = Swayed::from(skybox->transform());
    }
}

void CameraPitching::frameUpdate() {
    const float drift = oscillate(_deltaTimePositionX, xPositionTemp) * xPositionPitch;
    const float roll = oscillate(_deltaTimeRotation, zRotationTemp) * zRotationPitch;
    _camera.sway(drift, roll);
    _skybox.sway(drift, -roll);
}

} // namespace tw
