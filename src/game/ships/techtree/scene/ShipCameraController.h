#pragma once

#include "base/Event.h"
#include "game/map/camera/SlidingCameraController.h"

namespace tw {

/// The camera of a ship's scene. It looks at the ship from the side: the target moves in the upright plane along the
/// hull (y the height, z the length), the camera's x stays put, and the camera itself rises and tilts as the target
/// travels through its bounds. Its field of view is copied to `additionalUICamera`.
class ShipCameraController : public SlidingCameraController {
    TW_CLASS(ShipCameraController, SlidingCameraController);

    /// After every return from a zoomed view.
    Event<> onRestore;

    Ref<Camera> additionalUICamera;
    bool additionalRotation = true;
    /// The camera's height (y) and depth (z) at the lower and the upper ends of the bounds.
    Vec3 additionalRotationMin;
    Vec3 additionalRotationMax;

protected:
    Vec3 planeNormal() const override;
    Vec3 slideAxes() const override { return {0, 1, 1}; }
    void placeCamera() override;
    void setFieldOfView(float fov) override;
    void ChangeAdditionalFOV(float field) override;
    void restoreFOV() override;
    Vec3 protectFromLevelEdge(Vec3 position) const override { return position; }
};

} // namespace tw
