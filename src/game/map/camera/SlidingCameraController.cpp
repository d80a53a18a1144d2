/*
 * Slides a look-at target over a plane and leaves the camera's own place to the placeCamera hook.
 * RefreshCamera moves the target with the fingers; between drags, lateUpdate lets it glide or
 * spring back, then applies the limits and places the camera. An animated move works out an end
 * point inside the bounds before its tween starts. The bounds checks on the target all rest on
 * offsetOf.
 */
#include "game/map/camera/SlidingCameraController.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/core/log/ILog.h"
#include "game/data/Position.h"

namespace tw {
namespace {

/// How much of the way from the closest zoom to the present one a zoomed move keeps.
constexpr float kZoomedShare = 0.1f;
constexpr int kDimensions = 3;

} // namespace

TW_TABLE(SlidingCameraController) {}

void SlidingCameraController::whenStarted() {
    CameraController::whenStarted();
    // Needed here as well, because lateUpdate places nothing while isCameraUpdateEnabled is off.
    placeCamera();
}

Vec3 SlidingCameraController::GetPlanePos(Vec2 screenPos) const {
    // A viewport point is the same at whatever resolution the scene is drawn, so neither the post-effects' resolution
    // nor the downsampling of the graphics settings needs a scale here.
    const Ray ray = TargetCamera->viewportPointToRay(screenPos / Screen::size());
    // Without an intersection the distance falls back to 0, which gives the ray's own origin.
    return ray.pointAt(tw::Plane::through(Plane->position(), planeNormal()).intersect(ray).value_or(0));
}

// Signed, and zero inside the box, so subtracting it brings a point to the nearest edge. With this
// object at x 100 and bounds from -10 to 10, a point at 115 is 15 locally and gives 5, which leads
// back to 110.
Vec3 SlidingCameraController::offsetOf(Vec3 point) const {
    const Vec3 local = point - transform()->position();
    return (local - CameraBounds.closestPoint(local)) * slideAxes();
}

Vec3 SlidingCameraController::CalculateOffset() const {
    return offsetOf(LookAtTarget->position());
}

void SlidingCameraController::RefreshCamera() {
    if (dragType() == DragType::None) {
        return;
    }
    const Vec3 current = dragType() == DragType::Pinch ? followPinch() : GetPlanePos(_pinchTouches[0]->position);
    // The target moves against the finger, so that the anchored point comes back under it:
    // anchored at x 5 with the finger now over 8, the target shifts by -3.
    Vec3 point = LookAtTarget->position() + _anchoredPos - current;
    if (CurrentMovementType == MovementType::Elastic) {
        const Vec3 offset = offsetOf(point);
        for (int axis = 0; axis < kDimensions; ++axis) {
            if (slideAxes()[axis] != 0) {
                point[axis] -= RubberDelta(offset[axis], CameraBounds.size[axis], Elasticity);
            }
        }
    }
    LookAtTarget->setPosition(point);
}

/// Zooms, and gives the point between the fingers.
Vec3 SlidingCameraController::followPinch() {
    // Both fingers are measured at the field of view the pinch began with; otherwise each zoom
    // would alter the next distance and feed on itself. Spreading them from 10 to 14 at a
    // sensitivity of 0.5 takes 30 degrees to 28.
    TargetCamera->fieldOfView = _pinchStartFov;
    const Vec3 first = GetPlanePos(_pinchTouches[0]->position);
    const Vec3 second = GetPlanePos(_pinchTouches[1]->position);
    const float fov = _pinchStartFov - (Vec3::distance(first, second) - _pinchStartDist) * ZoomSensitivity;
    const float range = FovMinMaxDefault.y - FovMinMaxDefault.x;
    setFieldOfView(fov - RubberDelta(fov - clampFov(fov), range, Elasticity));
    return (first + second) / 2;
}

void SlidingCameraController::lateUpdate() {
    if (!isCameraUpdateEnabled) {
        return;
    }
    // Comes before the drag type is tested, so that a drag ended here can glide in the same frame.
    dropLostTouches();
    if (dragType() == DragType::None) {
        glide();
    }
    keepInLimits();
    placeCamera();
}

void SlidingCameraController::glide() {
    const Vec3 offset = CalculateOffset();
    if (offset == Vec3() && _velocity == Vec3()) {
        return;
    }
    Vec3 point = LookAtTarget->position();
    for (int axis = 0; axis < kDimensions; ++axis) {
        if (slideAxes()[axis] == 0) {
            continue;
        }
        float& speed = _velocity[axis];
        if (CurrentMovementType == MovementType::Elastic && offset[axis] != 0) {
            // The spring's goal is the nearest edge, and it keeps its speed in the velocity field
            // through the reference.
            point[axis] =
                math::smoothDamp(point[axis], point[axis] - offset[axis], speed, Elasticity, Time::deltaTime());
        } else if (Inertia) {
            // Raising the rate to the frame's time makes the decay of the speed independent of the
            // frame rate: a rate of 0.25 halves it in half a second. The speed itself is a
            // distance per frame, hence added unscaled.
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
    // The spring's speed is by the second; left over at the edge, it would be taken for a glide by the frame.
    const Vec3 offsetLeft = offsetOf(point);
    for (int axis = 0; axis < kDimensions; ++axis) {
        if (offset[axis] != 0 && offsetLeft[axis] == 0) {
            _velocity[axis] = 0;
        }
    }
    LookAtTarget->setPosition(point);
}

void SlidingCameraController::keepInLimits() {
    const float fov = TargetCamera->fieldOfView;
    // Clamped to the box around this object, as the drag and the moves are: taken in world terms it would differ
    // wherever the camera's object stands away from the origin.
    if (CurrentMovementType == MovementType::Clamped) {
        LookAtTarget->setPosition(LookAtTarget->position() - CalculateOffset());
        setFieldOfView(clampFov(fov));
    } else if (CurrentMovementType == MovementType::Elastic && dragType() != DragType::Pinch && fov != clampFov(fov)) {
        // The zoom springs back only outside a pinch, since followPinch sets it while the fingers
        // are down.
        setFieldOfView(math::smoothDamp(fov, clampFov(fov), _zoomVelocity, Elasticity, Time::deltaTime()));
    }
}

void SlidingCameraController::setFieldOfView(float fov) {
    TargetCamera->fieldOfView = fov;
}

void SlidingCameraController::animateChangePosition(const Ptr<Position4D>& newPosition, float time,
                                                    Action<> onAnimateComplete, TargetScreenPosition anchor) {
    // A second move is dropped, not queued; its callback still runs at once, so a caller waiting
    // on it goes on.
    if (isCameraAnimated()) {
        service<ILog>()->LogError(logTag(), "camera is already animated!");
        onAnimateComplete.callIfSet();
        return;
    }
    setCameraAnimated(true);
    _onAnimateTranslateComplete = std::move(onAnimateComplete);

    float fov = TargetCamera->fieldOfView;
    if (anchor == TargetScreenPosition::Zoom) {
        fov = newPosition->w;
    } else if (anchor == TargetScreenPosition::RightZoomed) {
        // With a closest zoom of 10 and a present one of 50, this gives 14.
        fov = clampFov(math::lerp(FovMinMaxDefault.x, fov, kZoomedShare));
    }
    Vec3 point = lookAtPointFor(newPosition->toVector(), fov, anchor);
    // Tested after the anchor's shift, which can itself carry the point over the edge.
    if (const Vec3 offset = offsetOf(point); offset != Vec3()) {
        reportOutOfBounds();
        point -= offset;
    }
    startRoutine(startTweenWithDelay(time, make<Position4D>(point.x, point.y, point.z, fov), false));
}

Vec3 SlidingCameraController::lookAtPointFor(Vec3 target, float fov, TargetScreenPosition anchor) {
    if (anchor == TargetScreenPosition::Center) {
        return target;
    }
    if (anchor == TargetScreenPosition::Zoom) {
        return LookAtTarget->position();
    }
    // The span on the plane depends on the zoom, so it is measured at the one the move ends with.
    // The present value must be back before returning, or the view would jump.
    const float presentFov = std::exchange(TargetCamera->fieldOfView, fov);
    // Whole pixels: the centre and the point three quarters across.
    const int width = static_cast<int>(Screen::size().x);
    const int height = static_cast<int>(Screen::size().y);
    const Vec2 centre(static_cast<float>(width / 2), static_cast<float>(height / 2));
    const Vec2 right(static_cast<float>(width - width / 4), static_cast<float>(height / 2));
    const Vec3 toTheRight = GetPlanePos(right) - GetPlanePos(centre);
    TargetCamera->fieldOfView = presentFov;
    return target - toTheRight;
}

} // namespace tw
