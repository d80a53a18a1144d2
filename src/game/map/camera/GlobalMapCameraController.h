#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "game/core/scene/IPlayerCamera.h"
#include "game/map/camera/GlobalMapInputHandler.h"

namespace tw {

class Camera;

/// The camera of the global map: it looks at a pivot that the player drags along a path. Its positions are the two
/// shares `HorizontalPosition` and `VerticalPosition`, and it makes no animated moves.
class GlobalMapCameraController : public Component, public IPlayerCamera {
    TW_CLASS(GlobalMapCameraController, Component);

    /// Only calls back.
    void animateChangePosition(const Ptr<Position4D>& newPosition, float time, Action<> onAnimateComplete,
                               TargetScreenPosition anchor) override;
    void clearChangedPosition() override {}
    void setPosition(const Ptr<Position4D>& position) override;
    Ptr<Position4D> getPosition() const override;
    bool isCameraAnimated() const override { return false; }

    Ref<Camera> MainCamera;
    // From 0 to 1: along the path, through the ranges of pitch and forward movement, and through that of distance.
    float HorizontalPosition = 0;
    float VerticalPosition = 0;
    float DistanceFromPivot = 0;
    float DefaultDistanceFromPivot = 0.5f;
    /// Of dragging sideways, dragging up, and pinching.
    Vec3 InputSensitivity;
    /// The share of the remaining way that a frame covers.
    float Smoothness = 1;
    Ref<Transform> PivotPoint;
    Ref<Transform> PitchRotationHelper;
    Vec2 PitchRotationRange;
    float ForwardMovementRange = 0;
    Vec2 DistanceRange;
    /// Seconds after a pinch until the zoom returns, along one of the two curves.
    float DurationZoom = 1;
    AnimationCurve ZoomIn;
    AnimationCurve ZoomOut;
    List<Ref<Transform>> ControlPoints;
    Ref<GlobalMapInputHandler> InputHandler;

protected:
    void whenEnabled() override;
    void whenStarted() override;
    void whenDisabled() override;

private:
    void frameUpdate() override;
    void movePivot(float smoothness);
    void returnZoom();
    void OnDrag(PointerEventData& pointer);
    void OnPinch(const GlobalMapInputHandler::PinchEventData& pinch);

    bool _isSettingPosition = true;
    float _totalLength = 0;
    /// The count of control points before the first missing one.
    int _pathEnd = 0;
    /// Seconds since the last pinch, or -1 while the zoom returns.
    float _timerZoom = 0;
    /// Seconds of the running return.
    float _timerZoomTransition = 0;
    /// The zoom that the return began at.
    float _zoomValue = 0;
};

} // namespace tw
