#include "game/ships/techtree/scene/ShipCameraController.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace tw {

TW_TABLE(ShipCameraController) {
    TW_MEMBERS(additionalUICamera, additionalRotation, additionalRotationMin, additionalRotationMax);
    TW_OPTIONAL(additionalUICamera);
}

namespace {

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : math::clamp01((value - from) / (to - from));
}

} // namespace

/// Along the hull and up only: the camera's side stays where it is.
Vec3 ShipCameraController::planeNormal() const {
    return Plane->right();
}

/// The camera rises, and so looks down, as the target goes up the ship; and leans in as it goes along.
void ShipCameraController::placeCamera() {
    const Vec3 place = LookAtTarget->transformPoint(LocalOffset);
    Vec3 camera{LocalOffset.x, place.y, place.z};
    if (additionalRotation) {
        const Vec3 local = LookAtTarget->position() - transform()->position();
        const float upwards = inverseLerp(CameraBounds.min().y, CameraBounds.max().y, local.y);
        const float along = inverseLerp(CameraBounds.min().z, CameraBounds.max().z, local.z);
        camera.y = math::lerp(additionalRotationMin.y, additionalRotationMax.y, upwards);
        camera.z = math::lerp(additionalRotationMin.z, additionalRotationMax.z, along);
    }
    TargetCamera->transform()->setPosition(camera);
    TargetCamera->transform()->lookAt(LookAtTarget->position());
}

void ShipCameraController::setFieldOfView(float fov) {
    SlidingCameraController::setFieldOfView(fov);
    ChangeAdditionalFOV(fov);
}

void ShipCameraController::ChangeAdditionalFOV(float field) {
    if (additionalUICamera) {
        additionalUICamera->fieldOfView = field;
    }
}

void ShipCameraController::restoreFOV() {
    CameraController::restoreFOV();
    onRestore();
}

} // namespace tw
