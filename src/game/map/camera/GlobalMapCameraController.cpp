/*
 * Drags and pinches only change three shares from 0 to 1, and `frameUpdate` turns these into a
 * pivot on the path, a pitch and a distance, easing towards each. The path's length is measured
 * once at the start, and the horizontal share is a share of that length. Some time after the last
 * pinch the distance share drifts back to its default. That step comes last in the frame, so its
 * result is seen in the next one.
 */
#include "game/map/camera/GlobalMapCameraController.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/Position.h"

namespace tw {
namespace {

/// The zoom timer's value while the zoom returns to its default.
constexpr float kReturning = -1;

} // namespace

TW_FIELDS(GlobalMapCameraController, MainCamera, HorizontalPosition, VerticalPosition, DistanceFromPivot,
          DefaultDistanceFromPivot, InputSensitivity, Smoothness, PivotPoint, PitchRotationHelper, PitchRotationRange,
          ForwardMovementRange, DistanceRange, DurationZoom, ZoomIn, ZoomOut, ControlPoints, InputHandler);

// The target is ignored, but the callback must still run, or a caller waiting for the move to end
// would never go on.
void GlobalMapCameraController::animateChangePosition(const Ptr<Position4D>&, float, Action<> onAnimateComplete,
                                                      TargetScreenPosition) {
    onAnimateComplete.callIfSet();
}

// Only x and y are used, and they are shares rather than world coordinates. The camera jumps there
// in the next `frameUpdate`, not at once.
void GlobalMapCameraController::setPosition(const Ptr<Position4D>& position) {
    HorizontalPosition = position->x;
    VerticalPosition = position->y;
    _isSettingPosition = true;
}

Ptr<Position4D> GlobalMapCameraController::getPosition() const {
    return make<Position4D>(HorizontalPosition, VerticalPosition, 0.0f, 0.0f);
}

// The beginning of a drag is not followed: the drag's first step comes with its own movement.
void GlobalMapCameraController::whenEnabled() {
    if (InputHandler) {
        InputHandler->Drag += bind(this, &GlobalMapCameraController::OnDrag);
        InputHandler->Pinch += bind(this, &GlobalMapCameraController::OnPinch);
    }
}

void GlobalMapCameraController::whenDisabled() {
    if (InputHandler) {
        InputHandler->Drag.removeAll(this);
        InputHandler->Pinch.removeAll(this);
    }
}

// The path ends before its first missing point: the points after it are never reached.
void GlobalMapCameraController::whenStarted() {
    _pathEnd = ControlPoints.count();
    for (int i = 0; i < ControlPoints.count(); ++i) {
        if (!ControlPoints[i]) {
            service<ILog>()->LogErrorFormat("GlobalMapCameraController",
                                            "control point {0} of the path is missing; the path ends before it", i);
            _pathEnd = i;
            break;
        }
    }
    // Each length is added in the same order as in `movePivot`, which compares its own running sum
    // with this total.
    for (int i = 1; i < _pathEnd; ++i) {
        _totalLength += Vec3::distance(ControlPoints[i - 1]->position(), ControlPoints[i]->position());
    }
}

void GlobalMapCameraController::OnDrag(PointerEventData& pointer) {
    // With a delta of 10 pixels, a sensitivity of 0.001, 100 dpi and a frame of 0.02 s, the step
    // is 0.02, so a share of 0.5 becomes 0.48. The sign makes the map follow the finger.
    const Vec2 step = pointer.delta * InputSensitivity.xy() * Screen::dpi() * Time::deltaTime();
    HorizontalPosition = math::clamp01(HorizontalPosition - step.x);
    VerticalPosition = math::clamp01(VerticalPosition - step.y);
}

void GlobalMapCameraController::OnPinch(const GlobalMapInputHandler::PinchEventData& pinch) {
    // Fingers moving apart give a positive delta and bring the camera closer.
    DistanceFromPivot = math::clamp01(DistanceFromPivot - pinch.DistanceDelta * InputSensitivity.z * Time::deltaTime());
    // Restarts the wait, and also breaks off a return under way, since the timer is then negative.
    _timerZoom = 0;
}

void GlobalMapCameraController::frameUpdate() {
    // Until all three are set nothing advances: the zoom timer stands still and a position just
    // set stays pending.
    if (!MainCamera || !PivotPoint || !PitchRotationHelper) {
        return;
    }
    // A position just set, and the first frame, are taken at once rather than eased towards.
    const float smoothness = std::exchange(_isSettingPosition, false) ? 1 : Smoothness;
    Transform& helper = *PitchRotationHelper;
    Transform& camera = *MainCamera->transform();
    // Measured before the pivot moves, or a drag would pass for a zoom.
    const float presentDistance = Vec3::distance(helper.position(), camera.position());
    movePivot(smoothness);

    const float pitch = math::lerp(PitchRotationRange.x, PitchRotationRange.y, VerticalPosition);
    helper.setLocalRotation(Quat::slerp(helper.localRotation(), Quat::euler(pitch, 0, 0), smoothness));
    const float wantedDistance = math::lerp(DistanceRange.x, DistanceRange.y, DistanceFromPivot);
    // The camera sits straight behind the helper. For a range of 10 to 50 and a share of 0.25 the
    // wanted distance is 20; from 40 with a smoothness of 0.5 it comes to 30 in this frame.
    camera.setPosition(helper.position() - helper.forward() * math::lerp(presentDistance, wantedDistance, smoothness));
    camera.setRotation(helper.rotation());
    returnZoom();
}

void GlobalMapCameraController::movePivot(float smoothness) {
    Vec3 position = PivotPoint->position();
    Quat rotation = PivotPoint->rotation();
    const float wanted = _totalLength * HorizontalPosition;
    float walked = 0;
    // Walks the path until the segment holding the wanted length. With segments of 10 and 30 and a
    // share of 0.5, 20 is wanted: the first ends at 10, the second at 40, so the point lies a
    // third of the way along the second.
    for (int i = 1; i < std::min(_pathEnd, ControlPoints.count()); ++i) {
        const Transform& from = *ControlPoints[i - 1];
        const Transform& to = *ControlPoints[i];
        const float before = walked;
        walked += Vec3::distance(from.position(), to.position());
        if (walked >= wanted) {
            const float share = math::inverseLerp(before, walked, wanted);
            position = Vec3::lerp(from.position(), to.position(), share);
            rotation = Quat::slerp(from.rotation(), to.rotation(), share);
            break;
        }
    }
    // Turned before it is moved, because the next line pushes the position along the pivot's new
    // forward direction.
    PivotPoint->setRotation(Quat::slerp(PivotPoint->rotation(), rotation, smoothness));
    position += PivotPoint->forward() * ForwardMovementRange * VerticalPosition;
    PivotPoint->setPosition(Vec3::lerp(PivotPoint->position(), position, smoothness));
}

// The return starts on the frame after the timer runs out, from the zoom of that frame.
void GlobalMapCameraController::returnZoom() {
    // The timer starts at 0, so a zoom that was never pinched also goes to its default after
    // `DurationZoom`.
    if (_timerZoom >= 0) {
        _timerZoom += Time::deltaTime();
    } else {
        _timerZoomTransition += Time::deltaTime();
        const AnimationCurve& curve = _zoomValue > DefaultDistanceFromPivot ? ZoomIn : ZoomOut;
        // Starts from the stored zoom, not the present one, so the curve alone sets the pace. From
        // 0.9 to a default of 0.5, a curve value of 0.25 gives 0.8. The curve is read in seconds.
        DistanceFromPivot = math::lerp(_zoomValue, DefaultDistanceFromPivot, curve.evaluate(_timerZoomTransition));
    }
    if (_timerZoom >= DurationZoom) {
        _timerZoomTransition = 0;
        _zoomValue = DistanceFromPivot;
        _timerZoom = kReturning;
    }
}

} // namespace tw
