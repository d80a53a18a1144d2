/*
 * Turns each frame's input into calls on the handlers of scene objects. A touch that begins gets a
 * record in the pointer list, and later touches with the same finger id update that record until
 * release removes it. Each update casts a ray first, since hover, drag and release all work from
 * its result. Enter is handled before the wheel and the wheel before touches, so Enter acts on the
 * selection as it stood before this frame's presses.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Console.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/events/TapHolds.h"

namespace tw {
namespace {

constexpr float kMultiClickSeconds = 0.3f;
constexpr float kScrollPerNotch = 160;

using PointerEvents::bubble;
using PointerEvents::findHandler;
using PointerEvents::send;

/// An inner canvas that sorts with an outer one is searched by the outer raycaster, which knows their order.
bool isSearchedByAnother(const Raycaster& raycaster) {
    const Ref<Canvas> canvas = raycaster.getComponent<Canvas>();
    if (!canvas || canvas->sortingCanvas() == canvas) {
        return false;
    }
    // Only an active outer raycaster spares the inner one; where it is missing or off, the inner
    // canvas is searched by its own.
    const Ref<GraphicRaycaster> outer = canvas->sortingCanvas()->getComponent<GraphicRaycaster>();
    return outer && outer->isActiveAndEnabled();
}

// The smallest tuple comes first, so depth, layer and order are negated to put higher values in
// front: depth 1 becomes -1 and precedes depth 0. A hit without a camera gets minus infinity and
// precedes every camera's hits. Distance only settles ties.
auto frontFirst(const RaycastResult& hit) {
    const float cameraDepth = hit.camera ? hit.camera->depth : math::kInfinity;
    return std::tuple(-cameraDepth, -hit.sortingLayer, -hit.sortingOrder, hit.distance);
}

/// Sends exits and enters for a pointer that is now over `target`.
void hover(PointerEventData& pointer, const Ref<SceneObject>& target) {
    List<Ref<SceneObject>> now;
    for (SceneObject* above = target.get(); above; above = above->parentPointer()) {
        now.push_back(above);
    }
    // The record gets its new list before any event goes out, so handlers already read the new
    // state. Only the difference is sent: going from child C to child D of one parent sends Exit
    // to C and Enter to D, and nothing to the parent. A null target sends Exit to all that were
    // hovered.
    const List<Ref<SceneObject>> before = std::exchange(pointer.hovered, now);
    for (const Ref<SceneObject>& object : before) {
        if (!now.contains(object)) {
            send(object, PointerEvent::Exit, pointer);
        }
    }
    for (const Ref<SceneObject>& object : now) {
        if (!before.contains(object)) {
            send(object, PointerEvent::Enter, pointer);
        }
    }
}

template <class Handler>
void tell(const Ref<SceneObject>& object, void (Handler::*method)()) {
    // No object means an empty list, so callers may pass a null selection.
    for (const Ref<Component>& component : object ? object->getComponents<Component>() : List<Ref<Component>>()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->isActiveAndEnabled()) {
            try {
                (handler->*method)();
            } catch (...) {
                Console::exception("a selection event");
            }
        }
    }
}

/// The nearest drag handler, when it zooms by pinching.
Ref<SceneObject> findPinchHandler(const Ref<SceneObject>& target) {
    // Only the nearest drag handler counts. When it does not pinch, the search ends there and does
    // not go on to an ancestor that would.
    const Ref<SceneObject> handler = findHandler(target, PointerEvent::Drag);
    if (!handler) {
        return nullptr;
    }
    for (const Ref<Component>& component : handler->getComponents<Component>()) {
        if (dynamic_cast<IPinchHandler*>(component.get()) && component->isActiveAndEnabled()) {
            return handler;
        }
    }
    return nullptr;
}

} // namespace

EventSystem& EventSystem::current() {
    static EventSystem instance;
    return instance;
}

List<RaycastResult> EventSystem::raycastAll(Vec2 screenPoint) const {
    // Of canvases that sort alike, the one enabled last is drawn last.
    List<Ref<Raycaster>> raycasters = Raycaster::all();
    raycasters.reverse();
    List<RaycastResult> hits;
    for (const Ref<Raycaster>& raycaster : raycasters) {
        if (!isSearchedByAnother(*raycaster)) {
            hits.append(raycaster->raycast(screenPoint));
        }
    }
    hits.sortBy(&frontFirst);
    return hits;
}

RaycastResult EventSystem::raycast(Vec2 screenPoint) const {
    const List<RaycastResult> hits = raycastAll(screenPoint);
    return hits.empty() ? RaycastResult() : hits.front();
}

Ptr<PointerEventData> EventSystem::findPointer(int pointerId) const {
    return _pointers.find([&](const Ptr<PointerEventData>& pointer) { return pointer->pointerId == pointerId; });
}

// Answers from the ray cast when the finger was last processed, not from a new one; a finger that
// has been released has no record and gives false.
bool EventSystem::isPointerOverObject(int pointerId) const {
    const Ptr<PointerEventData> pointer = findPointer(pointerId);
    return pointer && pointer->currentRaycast.object;
}

void EventSystem::setSelectedObject(ObjectArg object) {
    if (_selected == object.get()) {
        return;
    }
    const Ref<SceneObject> next = object.get();
    // The selection changes before onDeselect runs. If that handler selects something else, the
    // nested call has already told the newer object, and the check below keeps onSelect from
    // reaching one that is no longer selected.
    tell(std::exchange(_selected, next), &ISelectHandler::onDeselect);
    if (_selected == next) {
        tell(next, &ISelectHandler::onSelect);
    }
}

void EventSystem::process() {
    if (!enabled) {
        _wheelPinch.finish();
        // Goes through a snapshot because release removes the pointer from the list.
        for (const Ptr<PointerEventData>& pointer : _pointers.snapshot()) {
            release(pointer, true);
        }
        return;
    }
    if (Input::keyDown(Key::Enter)) {
        submit();
    }
    processWheel();
    for (const Touch& touch : Input::touches()) {
        processTouch(touch);
    }
}

void EventSystem::processTouch(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    // A finger without a record, such as one let go while the system was off, is ignored until it
    // goes down anew.
    const Ptr<PointerEventData> pointer = began ? make<PointerEventData>() : findPointer(touch.fingerId);
    if (!pointer) {
        return;
    }
    pointer->pointerId = touch.fingerId;
    pointer->position = touch.position;
    pointer->delta = touch.delta;
    pointer->currentRaycast = raycast(touch.position);
    if (began) {
        _pointers.push_back(pointer);
        press(*pointer);
        return;
    }
    // Also in the frame of the lifting: a flick may be all in that frame, and must not count as a click.
    if (touch.phase != TouchPhase::Canceled) {
        hover(*pointer, pointer->currentRaycast.object);
        drag(*pointer);
    }
    if (touch.isReleased()) {
        release(pointer, touch.phase == TouchPhase::Canceled);
    }
}

void EventSystem::press(PointerEventData& pointer) {
    const Ref<SceneObject> target = pointer.currentRaycast.object;
    pointer.eligibleForClick = true;
    pointer.pressPosition = pointer.position;
    pointer.pressRaycast = pointer.currentRaycast;
    // Pressing inside the selected object keeps the selection. Clearing it comes before Down goes
    // out, so a Down handler can select its own object without losing it again here.
    if (_selected && !(target && target->isChildOf(_selected))) {
        setSelectedObject(nullptr);
    }
    hover(pointer, target);

    const Ref<SceneObject> downHandler = findHandler(target, PointerEvent::Down);
    // An object that only handles clicks still becomes the pressed one, because release clicks
    // only the object stored here. It gets no Down, which goes to downHandler alone.
    pointer.pointerPress = downHandler ? downHandler : findHandler(target, PointerEvent::Click);
    pointer.clickTime = Time::unscaledTime();
    // Each press is measured against the one before it: presses of one object at 1.0, 1.2 and 1.4
    // seconds count 1, 2 and 3.
    const bool repeats =
        pointer.pointerPress == _lastPressed && pointer.clickTime - _lastPressTime < kMultiClickSeconds;
    pointer.clickCount = repeats ? _lastClickCount + 1 : 1;
    _lastPressed = pointer.pointerPress;
    _lastPressTime = pointer.clickTime;
    _lastClickCount = pointer.clickCount;
    send(downHandler, PointerEvent::Down, pointer);

    // Found after Down has gone out, so this overwrites a drag target set by a Down handler; a
    // PotentialDrag handler can still change it.
    pointer.pointerDrag = findHandler(target, PointerEvent::Drag);
    send(pointer.pointerDrag, PointerEvent::PotentialDrag, pointer);
}

void EventSystem::drag(PointerEventData& pointer) const {
    if (!pointer.pointerDrag || pointer.delta == Vec2::zero()) {
        return;
    }
    if (!pointer.dragging) {
        // With a threshold of 10, a finger pressed at (100, 100) starts to drag at (106, 108),
        // which is exactly 10 pixels away.
        if (pointer.useDragThreshold &&
            Vec2::distance(pointer.position, pointer.pressPosition) < float(pixelDragThreshold)) {
            return;
        }
        send(pointer.pointerDrag, PointerEvent::BeginDrag, pointer);
        // Set after the send, so BeginDrag handlers still read false.
        pointer.dragging = true;
    }
    // A button in a list lets go when the list starts to scroll.
    if (pointer.pointerPress != pointer.pointerDrag) {
        // Up goes out once: with pointerPress emptied, later frames come through here but send to
        // nobody. Where one object is both pressed and dragged, its press goes on.
        send(pointer.pointerPress, PointerEvent::Up, pointer);
        pointer.eligibleForClick = false;
        pointer.pointerPress.reset();
    }
    send(pointer.pointerDrag, PointerEvent::Drag, pointer);
}

// Sends Up, then Click or Drop, then EndDrag, and last the exits. A canceled touch has no target,
// which rules out Click and Drop, but Up and EndDrag still go out so that handlers can finish what
// they began.
void EventSystem::release(const Ptr<PointerEventData>& pointer, bool canceled) {
    const Ref<SceneObject> target = canceled ? nullptr : pointer->currentRaycast.object;
    send(pointer->pointerPress, PointerEvent::Up, *pointer);
    const Ref<SceneObject> clickHandler = findHandler(target, PointerEvent::Click);
    if (clickHandler && clickHandler == pointer->pointerPress && pointer->eligibleForClick) {
        // A click held back for a further finger ends here and does not become a drop.
        if (pointer->pointerId == 0 || !firstFingerClicksOnly) {
            TapHolds::deliver(clickHandler, [&] { send(clickHandler, PointerEvent::Click, *pointer); });
        }
    } else if (pointer->dragging) {
        bubble(target, PointerEvent::Drop, *pointer);
    }
    pointer->eligibleForClick = false;
    pointer->pointerPress.reset();
    if (pointer->dragging) {
        send(pointer->pointerDrag, PointerEvent::EndDrag, *pointer);
    }
    pointer->dragging = false;
    pointer->pointerDrag.reset();
    hover(*pointer, nullptr);
    _pointers.remove(pointer);
}

void EventSystem::processWheel() {
    const Vec2 notches = Input::wheelDelta();
    if (notches != Vec2::zero()) {
        // This record is made up for the wheel and never joins the pointer list. Two notches give
        // a scroll of 320.
        const auto event = make<PointerEventData>();
        event->position = Input::pointerPosition();
        event->scrollDelta = notches * kScrollPerNotch;
        event->currentRaycast = raycast(event->position);
        const Ref<SceneObject> target = event->currentRaycast.object;
        // The scroll is offered even while fingers are down; only the pinch that stands in for it
        // needs them all lifted.
        if (!bubble(target, PointerEvent::Scroll, *event) && Input::touchCount() == 0) {
            _wheelPinch.turn(findPinchHandler(target), event->currentRaycast, event->position, notches.y);
        }
    }
    // Steps in every frame without touches, also when the wheel rests, and ends as soon as a real
    // finger is down.
    Input::touchCount() == 0 ? _wheelPinch.step() : _wheelPinch.finish();
}

void EventSystem::submit() const {
    // The selection outlasts a window or a blocker opening over it, and a key must not get past those.
    const Ref<RectTransform> rect = RectTransform::of(_selected);
    // Casts a ray at the middle of the selected control; Enter counts only if what lies in front
    // there belongs to that control.
    const Ref<SceneObject> front = rect ? raycast(rect->screenRect().center()).object : nullptr;
    if (front && front->isChildOf(_selected)) {
        // The copy keeps naming the same object even if a handler changes the selection.
        const Ref<SceneObject> selected = _selected;
        TapHolds::deliver(selected, [&] { tell(selected, &ISubmitHandler::onSubmit); });
    }
}

} // namespace tw
