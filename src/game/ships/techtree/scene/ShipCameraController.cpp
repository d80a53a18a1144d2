#include "game/ships/techtree/scene/ShipCameraController.h"

#include "base/Fields.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/core/log/ILog.h"
#include "game/data/Position.h"

namespace tw {

TW_TABLE(ShipCameraController) {
    TW_MEMBERS(additionalUICamera, additionalRotation, additionalRotationMin, additionalRotationMax);
    TW_OPTIONAL(additionalUICamera);
}

namespace {

constexpr char kLogTag[] = "ShipCameraController";
/// How much of the way from the closest zoom to the present one a zoomed move keeps.
constexpr float kZoomedShare = 0.1f;
/// The axes that the target moves along.
constexpr int kAxes[] = {1, 2};

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : math::clamp01((value - from) / (to - from));
}

} // namespace

void ShipCameraController::whenStarted() {
    CameraController::whenStarted();
    placeCamera();
}

Vec3 ShipCameraController::GetPlanePos(Vec2 screenPos) const {
    const Ray ray = TargetCamera->viewportPointToRay(screenPos / Screen::size());
    return ray.pointAt(tw::Plane::through(Plane->position(), Plane->right()).intersect(ray).value_or(0));
}

/// Along the hull and up only: the camera's side stays where it is.
Vec3 ShipCameraController::offsetOf(Vec3 point) const {
    const Vec3 local = point - transform()->position();
    return (local - CameraBounds.closestPoint(local)) * Vec3(0, 1, 1);
}

Vec3 ShipCameraController::CalculateOffset() const {
    return offsetOf(LookAtTarget->position());
}

void ShipCameraController::RefreshCamera() {
    if (dragType() == DragType::None) {
        return;
    }
    const Vec3 current = dragType() == DragType::Pinch ? followPinch() : GetPlanePos(_pinchTouches[0]->position);
    Vec3 point = LookAtTarget->position() + _anchoredPos - current;
    if (CurrentMovementType == MovementType::Elastic) {
        const Vec3 offset = offsetOf(point);
        point.y -= RubberDelta(offset.y, CameraBounds.size.y, Elasticity);
        point.z -= RubberDelta(offset.z, CameraBounds.size.z, Elasticity);
    }
    LookAtTarget->setPosition(point);
}

Vec3 ShipCameraController::followPinch() {
    TargetCamera->fieldOfView = _pinchStartFov;
    const Vec3 first = GetPlanePos(_pinchTouches[0]->position);
    const Vec3 second = GetPlanePos(_pinchTouches[1]->position);
    const float fov = _pinchStartFov - (Vec3::distance(first, second) - _pinchStartDist) * ZoomSensitivity;
    const float range = FovMinMaxDefault.y - FovMinMaxDefault.x;
    setFieldOfView(fov - RubberDelta(fov - clampFov(fov), range, Elasticity));
    return (first + second) / 2;
}

void ShipCameraController::lateUpdate() {
    if (!isCameraUpdateEnabled) {
        return;
    }
    dropLostTouches();
    if (dragType() == DragType::None) {
        glide();
    }
    keepInLimits();
    placeCamera();
}

void ShipCameraController::glide() {
    const Vec3 offset = CalculateOffset();
    if (offset == Vec3() && _velocity == Vec3()) {
        return;
    }
    Vec3 point = LookAtTarget->position();
    for (const int axis : kAxes) {
        float& speed = _velocity[axis];
        if (CurrentMovementType == MovementType::Elastic && offset[axis] != 0) {
            point[axis] =
                math::smoothDamp(point[axis], point[axis] - offset[axis], speed, Elasticity, Time::deltaTime());
        } else if (Inertia) {
            speed *= std::pow(DecelerationRate, Time::deltaTime());
            speed = std::abs(speed) < INERTIA_VELOCITY_TRESHOLD ? 0 : speed;
            point[axis] += speed;
        } else {
            speed = 0;
        }
        if (CurrentMovementType == MovementType::Clamped && offset[axis] != 0) {
            speed = 0;
        }
    }
    LookAtTarget->setPosition(point);
}

void ShipCameraController::keepInLimits() {
    const float fov = TargetCamera->fieldOfView;
    if (CurrentMovementType == MovementType::Clamped) {
        LookAtTarget->setPosition(LookAtTarget->position() - CalculateOffset());
        setFieldOfView(clampFov(fov));
    } else if (CurrentMovementType == MovementType::Elastic && dragType() != DragType::Pinch && fov != clampFov(fov)) {
        setFieldOfView(math::smoothDamp(fov, clampFov(fov), _zoomVelocity, Elasticity, Time::deltaTime()));
    }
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
    TargetCamera->fieldOfView = fov;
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

void ShipCameraController::animateChangePosition(const Ptr<Position4D>& newPosition, float time,
                                                 Action<> onAnimateComplete, TargetScreenPosition anchor) {
    if (isCameraAnimated()) {
        service<ILog>()->LogError(kLogTag, "camera is already animated!");
        onAnimateComplete.callIfSet();
        return;
    }
    setCameraAnimated(true);
    _onAnimateTranslateComplete = std::move(onAnimateComplete);

    float fov = TargetCamera->fieldOfView;
    if (anchor == TargetScreenPosition::Zoom) {
        fov = newPosition->w;
    } else if (anchor == TargetScreenPosition::RightZoomed) {
        fov = clampFov(math::lerp(FovMinMaxDefault.x, fov, kZoomedShare));
    }
    const Vec3 point = lookAtPointFor(newPosition->toVector(), fov, anchor);
    const Vec3 clamped = point - offsetOf(point);
    startRoutine(startTweenWithDelay(time, make<Position4D>(clamped.x, clamped.y, clamped.z, fov), false));
}

Vec3 ShipCameraController::lookAtPointFor(Vec3 target, float fov, TargetScreenPosition anchor) {
    if (anchor == TargetScreenPosition::Center) {
        return target;
    }
    if (anchor == TargetScreenPosition::Zoom) {
        return LookAtTarget->position();
    }
    const float presentFov = std::exchange(TargetCamera->fieldOfView, fov);
    const Vec3 toTheRight = GetPlanePos(Screen::size() * Vec2(0.75f, 0.5f)) - GetPlanePos(Screen::size() / 2);
    TargetCamera->fieldOfView = presentFov;
    return target - toTheRight;
}

} // namespace tw
