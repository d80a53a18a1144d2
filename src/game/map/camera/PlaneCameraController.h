#pragma once

#include "game/map/camera/SlidingCameraController.h"

namespace tw {

/// The camera of a region's map: it slides over the sea at a fixed height.
class PlaneCameraController : public SlidingCameraController {
    TW_CLASS(PlaneCameraController, SlidingCameraController);

    /// Nothing outside the region scenes.
    static Ref<PlaneCameraController> instance();

protected:
    Vec3 planeNormal() const override;
    Vec3 slideAxes() const override { return {1, 0, 1}; }
    void placeCamera() override;
    void reportOutOfBounds() override;
};

} // namespace tw
