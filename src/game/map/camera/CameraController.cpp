/*
 * Turns the fingers reported by the input handler into an anchor on the plane, a pinch start and a
 * glide velocity, and runs the timed moves of the camera. `RefreshCamera` reads those values to
 * follow the fingers; this code only prepares them, so each change in the number of fingers must
 * set the anchor anew. Timed moves and finger input exclude each other: a move empties the finger
 * list, and presses are ignored while it runs. A move also records its target and the field of
 * view from before it, which `restoreFOV` later uses to zoom back out.
 */
#include "game/map/camera/CameraController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/Position.h"
#include "game/gui/core/IGameEffects.h"
#include "game/map/camera/GlobalMapInputHandler.h"

namespace tw {
namespace {

constexpr char kMoveTween[] = "setAnimatedPositionTween";
constexpr float kRestoreSeconds = 0.5f;

} // namespace

TW_ENUM_VALUES(CameraController::MovementType, Unrestricted, Elastic, Clamped);
TW_FIELDS(CameraController, TargetCamera, Plane, LookAtTarget, LookAtTargetMaxY, LocalOffset, CurrentMovementType,
          Elasticity, Inertia, InertiaThreshold, DecelerationRate, StartCameraOffset, CameraBounds, FovMinMaxDefault,
          ZoomSensitivity, InputHandler);

// The excess left after the subtraction levels off at 3 * viewSize * elasticity. With an excess of
// 10, a view of 10 and an elasticity of 0.1, `given` is about 0.63, so about 8.1 is taken off and
// 1.9 stays visible; however far the finger goes, no more than 3 would.
float CameraController::RubberDelta(float overStretching, float viewSize, float elasticity) {
    const float given = 1 - std::exp(-std::abs(overStretching / viewSize));
    return overStretching - 3 * math::sign(overStretching) * viewSize * elasticity * given;
}

// Without an input handler the camera ignores fingers but can still be moved by code.
void CameraController::whenEnabled() {
    _pinchTouches.clear();
    if (!InputHandler) {
        service<ILog>()->LogError(logTag(), "InputHandler is null");
        return;
    }
    InputHandler->Drag += bind(this, &CameraController::OnDrag);
    InputHandler->Pinch += bind(this, &CameraController::OnPinch);
    InputHandler->PointerDown += bind(this, &CameraController::OnPointerDown);
    InputHandler->PointerUp += bind(this, &CameraController::OnPointerUp);
}

void CameraController::whenDisabled() {
    _pinchTouches.clear();
    if (InputHandler) {
        InputHandler->Drag.removeAll(this);
        InputHandler->Pinch.removeAll(this);
        InputHandler->PointerDown.removeAll(this);
        InputHandler->PointerUp.removeAll(this);
    }
}

void CameraController::whenStarted() {
    // A position given before the start wins over the default one.
    if (!_cameraPositionSet) {
        setPosition(Plane->position() + StartCameraOffset, FovMinMaxDefault.z);
    }
    // Clears a `CameraTransition` block on input, unless an animated move has already begun and
    // needs it.
    if (!_cameraAnimated) {
        setCameraAnimated(false);
    }
    _bus->addEventListener(GlobalEventsName::InteractWithZoomedTargetStop, bind(this, &CameraController::restoreFOV));
    _bus->addEventListener(GlobalEventsName::DialogShowed, bind(this, &CameraController::stopElasticVelocity));
}

void CameraController::whenDestroyed() {
    if (const Ptr<IEventDispatcher>& bus = _bus.safeInstance()) {
        bus->removeEventListener(GlobalEventsName::InteractWithZoomedTargetStop,
                                 bind(this, &CameraController::restoreFOV));
        bus->removeEventListener(GlobalEventsName::DialogShowed, bind(this, &CameraController::stopElasticVelocity));
    }
    // A camera destroyed in the middle of a move has to lift its own input block.
    if (_cameraAnimated) {
        setCameraAnimated(false);
    }
}

std::string CameraController::logTag() {
    return fields().type->name();
}

void CameraController::setCameraAnimated(bool animated) {
    _cameraAnimated = animated;
    if (animated) {
        _effects->blockInput(true, false, BlockSender::CameraTransition);
    } else {
        _effects->unblockInput(BlockSender::CameraTransition);
    }
}

// The flag alone is not enough: `restoreFOV` starts its tween without setting it, so that tween is
// found by its name.
bool CameraController::cameraAnimatedOrTween() const {
    return _cameraAnimated || Tweens::isRunning(object(), kMoveTween);
}

// Afterwards `restoreFOV` does nothing and `restingPosition` gives the present view. A running
// tween is not stopped.
void CameraController::clearChangedPosition() {
    _toPosition = nullptr;
    _unzoomedFov.reset();
}

// Caps the height, unlike the overload below, which takes its point as it is and is the one each
// tween step uses.
void CameraController::setPosition(const Ptr<Position4D>& position) {
    setPosition(protectFromLevelEdge(position->toVector()), position->w);
}

void CameraController::setPosition(Vec3 point, float fov) {
    // The target moves first, because the camera's place is computed from the target's transform.
    LookAtTarget->setPosition(point);
    TargetCamera->transform()->setPosition(LookAtTarget->transformPoint(LocalOffset));
    setFov(fov);
    _cameraPositionSet = true;
}

void CameraController::setFov(float fov) {
    TargetCamera->fieldOfView = fov;
    ChangeAdditionalFOV(fov);
}

Ptr<Position4D> CameraController::getPosition() const {
    const Vec3 point = LookAtTarget->position();
    return make<Position4D>(point.x, point.y, point.z, TargetCamera->fieldOfView);
}

Ptr<Position4D> CameraController::restingPosition() const {
    if (!_toPosition) {
        return getPosition();
    }
    // `_fromPosition` is set together with `_toPosition`, so it exists here. It decides only if no
    // zoom is outstanding, as when the last move kept its field of view.
    const Vec3 point = protectFromLevelEdge(_toPosition->toVector());
    return make<Position4D>(point.x, point.y, point.z, _unzoomedFov.value_or(_fromPosition->w));
}

// Only the height has a limit, and only upwards: with a maximum of 20, a y of 26 becomes 20 and a
// y of -5 stays.
Vec3 CameraController::protectFromLevelEdge(Vec3 position) const {
    return {position.x, std::min(position.y, LookAtTargetMaxY), position.z};
}

float CameraController::clampFov(float fov) const {
    return math::clamp(fov, FovMinMaxDefault.x, FovMinMaxDefault.y);
}

CameraController::DragType CameraController::dragType() const {
    if (_pinchTouches.empty()) {
        return DragType::None;
    }
    // Three or more fingers are still a pinch, measured between the first two in the list.
    return _pinchTouches.count() == 1 ? DragType::Drag : DragType::Pinch;
}

void CameraController::dropLostTouches() {
    // The wheel pinches with fingers that touch no screen; they are known by moving in every frame.
    if (Input::touchCount() == 0 && Time::frameCount() > _lastGestureFrame + 1) {
        _pinchTouches.clear();
    }
}

void CameraController::anchorTouches() {
    if (dragType() == DragType::Drag) {
        _anchoredPos = GetPlanePos(_pinchTouches[0]->position);
    } else if (dragType() == DragType::Pinch) {
        // Brought into range first, so that the distance and `_pinchStartFov` below describe the
        // same view.
        setFov(clampFov(TargetCamera->fieldOfView));
        const Vec3 first = GetPlanePos(_pinchTouches[0]->position);
        const Vec3 second = GetPlanePos(_pinchTouches[1]->position);
        _anchoredPos = (first + second) / 2;
        _pinchStartDist = Vec3::distance(first, second);
        _pinchStartFov = TargetCamera->fieldOfView;
    }
}

void CameraController::OnPointerDown(PointerEventData& pointer) {
    // A finger put down during a move is not recorded, so it has to be lifted and put down again
    // before it can drag.
    if (cameraAnimatedOrTween()) {
        return;
    }
    // Touching the map stops a glide.
    _velocity = {};
    _lastGestureFrame = Time::frameCount();
    _pinchTouches.emplace_back(&pointer);
    anchorTouches();
}

// Lifting one of three fingers anchors the pinch again on the two left, so the map does not jump under them.
void CameraController::OnPointerUp(PointerEventData& pointer) {
    // The velocity is left alone, so the map can glide on after the last finger lifts.
    _pinchTouches.removeIf([&](const Ptr<PointerEventData>& touch) { return touch->pointerId == pointer.pointerId; });
    anchorTouches();
}

void CameraController::OnDrag(PointerEventData& pointer) {
    RefreshCamera();
    if (dragType() == DragType::Drag) {
        // The camera itself has not followed its target yet, so this is the step just taken.
        const Vec3 step = _anchoredPos - GetPlanePos(pointer.position);
        // Each step overwrites the last, so slowing down before lifting cancels the glide: with a
        // threshold of 3, a step of 4 is kept and one of 2.5 gives zero.
        _velocity = step.length() > InertiaThreshold ? step : Vec3();
    }
}

void CameraController::OnPinch() {
    _lastGestureFrame = Time::frameCount();
    RefreshCamera();
}

Routine CameraController::startTweenWithDelay(float time, Ptr<Position4D> toPosition, bool clearSavedPosition) {
    // Fingers still down would otherwise pull the target away from the tween.
    _pinchTouches.clear();
    // A glide left over would carry the target on from where the move puts it.
    _velocity = {};
    Tweens::stop(object(), kMoveTween);
    const Ptr<Position4D> from = getPosition();
    _fromPosition = from;
    _toPosition = toPosition;
    // A move that starts while the camera is still zoomed in, or on its way back out, would otherwise take that zoom
    // for the view to come back to, and the camera would stay on a close-up for good.
    if (!_unzoomedFov && toPosition->w != from->w) {
        // Zooming from 25 to 20 stores 25. A second move begun at 22 on the way finds it set and
        // leaves it, so the view still returns to 25.
        _unzoomedFov = from->w;
    }
    co_await nextFrame;

    const auto setAnimatedPosition = bind(this, [this, from, toPosition](float progress) {
        setPosition(Vec3::lerp(from->toVector(), toPosition->toVector(), progress),
                    math::lerp(from->w, toPosition->w, progress));
    });
    TweenOptions options;
    options.name = kMoveTween;
    options.time = time;
    options.ease = EaseCurveType::easeInOutQuad;
    options.ignoreTimeScale = true;
    options.onComplete = bind(this, &CameraController::animateComplete);
    // Stopped again, because another move may have started its tween during the frame waited
    // above.
    Tweens::stop(object(), kMoveTween);
    Tweens::value(object(), 0.0f, 1.0f, setAnimatedPosition, options);

    if (clearSavedPosition) {
        while (cameraAnimatedOrTween()) {
            co_await nextFrame;
        }
        // A newer move keeps its own target.
        if (_toPosition == toPosition) {
            clearChangedPosition();
        }
    }
}

void CameraController::animateComplete() {
    // The callback is taken out before it runs, so it fires once and may store a new one for a
    // later move. It runs before the flag drops; the event goes out last, when input is released.
    std::exchange(_onAnimateTranslateComplete, {}).callIfSet();
    setCameraAnimated(false);
    _bus->executeEventImmediately(GlobalEventsName::CameraAnimated);
}

void CameraController::restoreFOV() {
    if (_toPosition) {
        // Stays at the target of the last move and changes only the zoom. The saved position is
        // cleared at the end, so a later stop event finds nothing to restore.
        startRoutine(startTweenWithDelay(kRestoreSeconds, restingPosition(), true));
    }
}

} // namespace tw
