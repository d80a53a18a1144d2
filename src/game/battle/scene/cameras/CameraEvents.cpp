/*
 * Lets the items of a shot jolt the camera, change its field of view and ask for a dolly zoom.
 * `Trigger` looks up the camera or its helper, and `UpdateTime` then applies a value for the
 * progress reached. Without a camera the items do nothing.
 */
#include "game/battle/scene/cameras/CameraEvents.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/Cutscene.h"
#include "game/battle/scene/cameras/ProtectCameraFromWallClip.h"

#include <cmath>

namespace tw {

TW_FIELDS(CameraShake, period, shakePower, isDamageShake);
TW_FIELDS(CameraFov, fov);
TW_FIELDS(CameraFovAnimate, fovStart, fovEnd, curve);
TW_FIELDS(DollyZoomEvent, distance);

Vec2 CameraShake::getShakePower(float time) const {
    const float t = progressAt(time);
    // Rises from 0 to 1 over the first 0.3 of the action, then falls back to 0 at its end:
    // progress 0.15 and 0.65 both give 0.5.
    const float envelope = t < ShakeHighTime ? t / ShakeHighTime : (1 - t) / (1 - ShakeHighTime);
    // Asked only for damage shakes; no answer counts as no critical hit.
    const bool isCrit = isDamageShake && onCheckCrit.ask().value_or(false);
    return shakePower * (envelope * (isCrit ? CritShakePowerMultiply : ShakePowerMultiply));
}

void CameraShake::Trigger() {
    _step = 0;
    _camera = cutscene()->getComponentInChildren<Camera>();
    if (!_camera) {
        return;
    }
    _restPosition = _camera->transform()->localPosition();
    _shakeParent = SceneObject::create("CamShake", _camera->object()->parent());
    _shakeParent->transform()->setLocalPosition(_restPosition);
    _shakeParent->transform()->setLocalRotation(_camera->transform()->localRotation());
    _camera->object()->setParent(_shakeParent);
}

void CameraShake::UpdateTime(float time, float deltaTime) {
    // Playback is running backwards. `End` clears `_shakeParent`, so the shake below is skipped
    // until the next `Trigger`.
    if (deltaTime < 0) {
        End();
    }
    if (_shakeParent) {
        // The swing counts updates, not seconds. With a period of 3, the cosine is -1 at step 3
        // and 1 again at step 6.
        const Vec2 offset = getShakePower(time) * std::cos(++_step * math::kPi / period);
        _shakeParent->transform()->setLocalPosition(_restPosition + Vec3(offset.x, offset.y, 0));
    }
}

void CameraShake::End() {
    // `End`, `Stop` and `Reverse` can follow one another; the exchange leaves work only for the
    // first.
    if (const Ref<SceneObject> shakeParent = std::exchange(_shakeParent, nullptr)) {
        // At rest first, or a shake that is cut short would leave the camera off its axis for good.
        shakeParent->transform()->setLocalPosition(_restPosition);
        for (const Ref<SceneObject>& child : shakeParent->children()) {
            child->setParent(shakeParent->parent());
        }
        shakeParent->destroy();
    }
}

void CameraFov::Trigger() {
    if (const Ref<Camera> camera = Camera::main()) {
        // The saved value is shared by all items of this type. Going from 60 to 40 and then to 30
        // still keeps 60, which the first `Stop` restores and clears.
        _savedFov = _savedFov.value_or(camera->fieldOfView);
        camera->fieldOfView = fov;
    }
}

void CameraFov::Stop() {
    const std::optional<float> saved = std::exchange(_savedFov, std::nullopt);
    if (const Ref<Camera> camera = Camera::main(); camera && saved) {
        camera->fieldOfView = *saved;
    }
}

void CameraFovAnimate::Trigger() {
    _camera = Camera::main();
    // The 0 is never applied, since `setFov` needs the same camera.
    _fovBefore = _camera ? _camera->fieldOfView : 0;
}

void CameraFovAnimate::UpdateTime(float time, float) {
    if (!curve.keys().empty()) {
        // Unclamped, so a curve may overshoot: from 60 to 40, a curve value of 1.1 gives 38.
        setFov(math::lerpUnclamped(fovStart, fovEnd, curve.evaluate(progressAt(time))));
    }
}

void CameraFovAnimate::setFov(float value) {
    if (_camera) {
        _camera->fieldOfView = value;
    }
}

void DollyZoomEvent::Trigger() {
    const Ref<Camera> camera = Camera::main();
    _cameraProtector = camera ? camera->getComponent<ProtectCameraFromWallClip>() : nullptr;
}

void DollyZoomEvent::UpdateTime(float time, float) {
    if (_cameraProtector) {
        _cameraProtector->UpdateDollyZoom(progressAt(time) * distance);
    }
}

} // namespace tw
