#pragma once

#include "game/map/camera/CameraController.h"

namespace tw {

/// A camera whose target slides over one plane of the scene within `CameraBounds`: the fingers drag it and pinch the
/// field of view, it glides on and springs back at the limits. The kinds say which plane, and where the camera stands
/// as the target moves.
class SlidingCameraController : public CameraController {
    TW_CLASS(SlidingCameraController, CameraController);

    void animateChangePosition(const Ptr<Position4D>& newPosition, float time, Action<> onAnimateComplete,
                               TargetScreenPosition anchor) override;

protected:
    void whenStarted() override;
    Vec3 CalculateOffset() const override;
    void RefreshCamera() override;
    Vec3 GetPlanePos(Vec2 screenPos) const override;

    /// The normal of the plane that the target slides in.
    virtual Vec3 planeNormal() const = 0;
    /// 1 on the axes that the target moves along, 0 on the one it keeps.
    virtual Vec3 slideAxes() const = 0;
    /// Puts the camera where it looks at the target from.
    virtual void placeCamera() = 0;
    virtual void setFieldOfView(float fov);
    /// An animated move asked for a place outside the bounds; it goes to the nearest one inside.
    virtual void reportOutOfBounds() {}

    /// How far a point lies outside the bounds, along the sliding axes.
    Vec3 offsetOf(Vec3 point) const;

private:
    void lateUpdate() override;
    Vec3 followPinch();
    void glide();
    void keepInLimits();
    Vec3 lookAtPointFor(Vec3 target, float fov, TargetScreenPosition anchor);

    float _zoomVelocity = 0;
};

} // namespace tw
