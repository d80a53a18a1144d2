#pragma once

#include "game/map/camera/CameraController.h"

namespace tw {

/// The camera of a region's map: it slides over the sea at a fixed height.
class PlaneCameraController : public CameraController {
    TW_CLASS(PlaneCameraController, CameraController);

    /// Nothing outside the region scenes.
    static Ref<PlaneCameraController> instance();

    void animateChangePosition(const Ptr<Position4D>& newPosition, float time, Action<> onAnimateComplete,
                               TargetScreenPosition anchor) override;

protected:
    void whenStarted() override;
    Vec3 CalculateOffset() const override;
    void RefreshCamera() override;
    Vec3 GetPlanePos(Vec2 screenPos) const override;

private:
    void lateUpdate() override;
    Vec3 followPinch();
    void glide();
    void keepInLimits();
    void placeCamera();
    Vec3 offsetOf(Vec3 point) const;
    Vec3 lookAtPointFor(Vec3 target, float fov, TargetScreenPosition anchor);

    float _zoomVelocity = 0;
};

} // namespace tw
