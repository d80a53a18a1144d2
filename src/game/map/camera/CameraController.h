#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/IPlayerCamera.h"

namespace tw {

class Camera;
class GlobalMapInputHandler;
class IEventDispatcher;
class IGameEffects;
struct PointerEventData;

/// The base of the cameras that the player drags and pinches: the fingers, the limits, inertia and animated moves.
/// All movement moves `LookAtTarget`, and zooming changes the field of view.
class CameraController : public Component, public IPlayerCamera {
    TW_CLASS(CameraController, Component);

    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class DragType { None, Drag, Pinch };

    static constexpr float INERTIA_VELOCITY_TRESHOLD = 0.01f;

    /// What to take off an excess over a limit so that it grows ever more slowly.
    static float RubberDelta(float overStretching, float viewSize, float elasticity);

    /// Input is blocked meanwhile.
    bool isCameraAnimated() const override { return _cameraAnimated; }
    /// Also while zooming back out after an interaction.
    bool cameraAnimatedOrTween() const;

    void clearChangedPosition() override;
    void setPosition(const Ptr<Position4D>& position) override;
    void setPosition(Vec3 point, float fov);
    Ptr<Position4D> getPosition() const override;
    /// The target of the last move, seen at the field of view from before it.
    Ptr<Position4D> restingPosition() const override;

    bool isCameraUpdateEnabled = true;
    Ref<Camera> TargetCamera;
    /// Touches are projected on its plane.
    Ref<Transform> Plane;
    Ref<Transform> LookAtTarget;
    float LookAtTargetMaxY = 20;
    Vec3 LocalOffset;
    MovementType CurrentMovementType = MovementType::Unrestricted;
    /// The seconds of the spring-back, and the give of the rubber band.
    float Elasticity = 0.1f;
    bool Inertia = false;
    /// The shortest step of a drag, in world units, that leaves the map gliding.
    float InertiaThreshold = 3;
    /// What is left of the glide after a second.
    float DecelerationRate = 0.135f;
    Vec3 StartCameraOffset;
    /// Where the target may be, from this object. (The scene files are written by hand, so there is no editor to draw
    /// it in.)
    Bounds CameraBounds;
    Vec3 FovMinMaxDefault{20, 30, 25};
    float ZoomSensitivity = 0.5f;
    Ref<GlobalMapInputHandler> InputHandler;

protected:
    void whenEnabled() override;
    void whenStarted() override;
    void whenDisabled() override;
    void whenDestroyed() override;

    /// How far the target is beyond its bounds.
    virtual Vec3 CalculateOffset() const = 0;
    /// Follows the fingers. It takes no zoom step of its own: the pinch's zoom comes from the fingers alone.
    virtual void RefreshCamera() = 0;
    virtual Vec3 GetPlanePos(Vec2 screenPos) const = 0;
    virtual void ChangeAdditionalFOV(float) {}
    virtual void restoreFOV();
    virtual Vec3 protectFromLevelEdge(Vec3 position) const;

    void setCameraAnimated(bool animated);
    /// The kind of camera, which its errors are logged under.
    std::string logTag();
    Routine startTweenWithDelay(float time, Ptr<Position4D> toPosition, bool clearSavedPosition);
    DragType dragType() const;
    float clampFov(float fov) const;
    /// For fingers whose lifting was never reported.
    void dropLostTouches();

    /// World units a frame.
    Vec3 _velocity;
    /// The point of the plane that the fingers hold.
    Vec3 _anchoredPos;
    float _pinchStartDist = 0;
    float _pinchStartFov = 0;
    List<Ptr<PointerEventData>> _pinchTouches;
    Action<> _onAnimateTranslateComplete;

private:
    void OnPointerDown(PointerEventData& pointer);
    void OnPointerUp(PointerEventData& pointer);
    void OnDrag(PointerEventData& pointer);
    void OnPinch();
    void anchorTouches();
    void setFov(float fov);
    void stopElasticVelocity() { _velocity = {}; }
    void animateComplete();

    bool _cameraAnimated = false;
    bool _cameraPositionSet = false;
    std::int64_t _lastGestureFrame = 0;
    Ptr<Position4D> _fromPosition;
    Ptr<Position4D> _toPosition;
    /// The field of view from before the first zooming move that the camera has not come back from yet.
    std::optional<float> _unzoomedFov;
    LazyInjection<IGameEffects> _effects;
    LazyInjection<IEventDispatcher> _bus;
};
TW_ENUM(CameraController::MovementType);

} // namespace tw
