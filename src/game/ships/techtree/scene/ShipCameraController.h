#pragma once

#include "base/Event.h"
#include "game/map/camera/CameraController.h"

namespace tw {

/// The camera of a ship's scene. It looks at the ship from the side: the target moves in the upright plane along the
/// hull (y the height, z the length), the camera's x stays put, and the camera itself rises and tilts as the target
/// travels through its bounds. Its field of view is copied to `additionalUICamera`.
class ShipCameraController : public CameraController {
    TW_CLASS(ShipCameraController, CameraController);

    /// After every return from a zoomed view.
    Event<> onRestore;

    void animateChangePosition(const Ptr<Position4D>& newPosition, float time, Action<> onAnimateComplete,
                               TargetScreenPosition anchor) override;

    Ref<Camera> additionalUICamera;
    bool additionalRotation = true;
    /// The camera's height (y) and depth (z) at the lower and the upper ends of the bounds.
    Vec3 additionalRotationMin;
    Vec3 additionalRotationMax;

protected:
    void whenStarted() override;
    Vec3 CalculateOffset() const override;
    void RefreshCamera() override;
    Vec3 GetPlanePos(Vec2 screenPos) const override;
    void ChangeAdditionalFOV(float field) override;
    void restoreFOV() override;
    Vec3 protectFromLevelEdge(Vec3 position) const override { return position; }

private:
    void lateUpdate() override;
    Vec3 offsetOf(Vec3 point) const;
    Vec3 followPinch();
    void glide();
    void keepInLimits();
    void placeCamera();
    void setFieldOfView(float fov);
    Vec3 lookAtPointFor(Vec3 target, float fov, TargetScreenPosition anchor);

    float _zoomVelocity = 0;
};

} // namespace tw
