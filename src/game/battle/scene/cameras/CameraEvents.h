// The items of a shot that work its camera.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vec.h"
#include "engine/timeline/Question.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

class Camera;
class ProtectCameraFromWallClip;

/// The jolt of a blow. While it lasts, the camera hangs from a parent of its own that does the shaking.
class CameraShake : public TimelineAction {
    TW_CLASS(CameraShake, TimelineAction);

    static constexpr float ShakePowerMultiply = 1.25f;
    static constexpr float CritShakePowerMultiply = 4;
    /// The share of the action after which the shake is strongest.
    static constexpr float ShakeHighTime = 0.3f;

    static inline Question<bool> onCheckCrit;

    Vec2 getShakePower(float time) const;

    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void End() override;
    void Stop() override { End(); }
    void Reverse() override { End(); }

    /// Half a swing, in updates.
    float period = 3;
    Vec2 shakePower{0.03f, 0.05f};
    /// A critical hit shakes harder.
    bool isDamageShake = false;

private:
    Ref<Camera> _camera;
    Ref<SceneObject> _shakeParent;
    Vec3 _restPosition;
    float _step = 0;
};

/// Sets the field of view, until the cutscene pauses or stops.
class CameraFov : public TimelineItem {
    TW_CLASS(CameraFov, TimelineItem);

    void Trigger() override;
    void Pause() override { Stop(); }
    void Stop() override;

    float fov = 60;

private:
    /// From before the first of several such items.
    static inline std::optional<float> _savedFov;
};

/// Takes the field of view along a curve, and restores it when the cutscene stops.
class CameraFovAnimate : public TimelineAction {
    TW_CLASS(CameraFovAnimate, TimelineAction);

    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;
    void End() override { setFov(fovEnd); }
    void Stop() override { setFov(_fovBefore); }

    float fovStart = 60;
    float fovEnd = 60;
    AnimationCurve curve;

private:
    void setFov(float value);

    Ref<Camera> _camera;
    float _fovBefore = 0;
};

/// Moves the camera in by `distance` while the lens widens, so that the heroes keep their size.
class DollyZoomEvent : public TimelineAction {
    TW_CLASS(DollyZoomEvent, TimelineAction);

    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;

    float distance = 0;

private:
    Ref<ProtectCameraFromWallClip> _cameraProtector;
};

} // namespace tw
