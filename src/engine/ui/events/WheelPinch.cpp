/*
 * Turns wheel notches into drag events of two made-up pointers. `turn()` adds notches and, if no
 * gesture is running, puts the fingers down; each `step()` spends a share of the notches and moves
 * the fingers; `finish()` lifts them and resets everything. A new target ends the running gesture
 * first.
 */
#include "engine/ui/events/WheelPinch.h"

#include "engine/device/Screen.h"

namespace tw {
namespace {

/// Beyond any real finger's.
constexpr int kFirstFingerId = 100;
/// From the pointer to each finger at the start, as a share of the screen's height.
constexpr float kStartSpread = 0.15f;
constexpr float kZoomPerNotch = 1.15f;
constexpr float kShareEachFrame = 0.35f;
constexpr float kLeastNotches = 0.04f;
/// Past this factor either way the fingers lift and start again, so that they stay on the screen and apart.
constexpr float kWidestZoom = 3;

} // namespace

void WheelPinch::turn(const Ref<SceneObject>& target, const RaycastResult& hit, Vec2 center, float notches) {
    const float startSpread = float(Screen::height()) * kStartSpread;
    // On a screen 1000 high the spread starts at 150 and may run from 50 to 450. Beyond that the
    // gesture ends and, in this same call, begins anew at 150.
    if (target != _target || _spread > startSpread * kWidestZoom || _spread < startSpread / kWidestZoom) {
        finish();
    }
    if (!target) {
        return;
    }
    _notchesLeft += notches;
    if (_target) {
        return;
    }
    _target = target;
    _center = center;
    _spread = startSpread;
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        _fingers[i] = make<PointerEventData>();
        _fingers[i]->pointerId = kFirstFingerId + int(i);
        _fingers[i]->currentRaycast = hit;
        _fingers[i]->pressRaycast = hit;
        _fingers[i]->pointerDrag = target;
    }
    // Placing also sets a delta from the fingers' initial position, which the loop below must
    // clear before the events go out.
    placeFingers();
    for (const Ptr<PointerEventData>& finger : _fingers) {
        finger->pressPosition = finger->position;
        finger->delta = {};
        finger->dragging = true;
    }
    send(PointerEvent::Down);
    send(PointerEvent::BeginDrag);
}

void WheelPinch::step() {
    if (!_target || std::abs(_notchesLeft) < kLeastNotches) {
        finish();
        return;
    }
    // One notch shrinks to 0.65, 0.42 and so on; after eight drags 0.03 is left, and the ninth
    // step lifts the fingers.
    const float notches = _notchesLeft * kShareEachFrame;
    _notchesLeft -= notches;
    _spread *= std::pow(kZoomPerNotch, notches);
    placeFingers();
    send(PointerEvent::Drag);
}

void WheelPinch::finish() {
    if (_target) {
        send(PointerEvent::Up);
        send(PointerEvent::EndDrag);
    }
    *this = {};
}

void WheelPinch::placeFingers() {
    float side = -1;
    for (const Ptr<PointerEventData>& finger : _fingers) {
        const Vec2 position = _center + Vec2(side * _spread, 0);
        finger->delta = position - finger->position;
        finger->position = position;
        side = -side;
    }
}

void WheelPinch::send(PointerEvent kind) {
    for (const Ptr<PointerEventData>& finger : _fingers) {
        PointerEvents::send(_target, kind, *finger);
    }
}

} // namespace tw
