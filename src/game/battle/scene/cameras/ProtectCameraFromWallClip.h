#pragma once

#include "engine/math/Vec.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

namespace tw {

class Camera;
class CutscenePlayer;
class IDisposable;

/// Slides its camera along the forward axis of its parent, the rig, until no wall hides a hero of the shot. It also
/// does the dolly zoom.
class ProtectCameraFromWallClip : public Component {
    TW_CLASS(ProtectCameraFromWallClip, Component);

    /// Puts the camera back on the rig, and takes the present framing as the one for a dolly zoom to keep.
    void Reset();
    /// Finds the shot's player anew, as after every load of a screen's scenes, and resets.
    void Initialize();
    /// How far ahead of the rig the camera is wanted; 0 ends the zoom.
    void UpdateDollyZoom(float distance) { _dollyZoomDist = distance; }
    /// From the rig to the farthest hero in or near the view. Nothing asks for the nearest one, so there is no
    /// counterpart for it.
    float GetMaxDistance() const;
    float FrustumHeightAtDistance(float distance) const;
    static float FovForHeightAndDistance(float height, float distance);
    /// Whether something was in the way in the last frame.
    bool isProtect() const { return _isProtect; }

    /// The layers of walls. Our engine draws no debug lines, so there is no switch to show the search rays.
    LayerMask dontClipMask = 0;
    float transitionTime = 0.15f;
    int iterationsCount = 5;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    /// How far along a line a hero can be seen from, as a share of it.
    struct Sight {
        float reach = 1;
        bool found = false;
    };

    void lateUpdate() override;
    List<Vec3> heroPositions() const;
    Vec3 findTarget(Vec3 start, Vec3 back, Vec3 wanted);
    Sight searchSight(Vec3 hero, Vec3 start, Vec3 back);

    Ref<Camera> _mainCamera;
    mutable Ref<CutscenePlayer> _player;
    Ptr<IDisposable> _scenesLoaded;
    Vec3 _velocity;
    float _defaultHeight = 0;
    float _dollyZoomDist = 0;
    bool _isProtect = false;
};

} // namespace tw
