#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Keeps the battle camera out of walls, and applies the dolly zoom.
class ProtectCameraFromWallClip : public Component {
public:
    /// How far ahead of its rig the camera is wanted; 0 switches the dolly zoom off.
    void UpdateDollyZoom(float distance) { _dollyZoomDist = distance; }
    float dollyZoomDistance() const { return _dollyZoomDist; }

private:
    float _dollyZoomDist = 0;
};

} // namespace tw
