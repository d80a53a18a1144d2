#pragma once

#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/WheelPinch.h"

namespace tw {

struct Touch;

/// Turns the frame's touches and the wheel into the events of `PointerHandlers.h`, before any component updates. There
/// is one, and it needs no object in a scene.
class EventSystem {
public:
    static EventSystem& current();

    /// Everything under the point, the front one first.
    List<RaycastResult> raycastAll(Vec2 screenPoint) const;
    /// The front one; its object is empty when there is none.
    RaycastResult raycast(Vec2 screenPoint) const;
    /// Whether that finger is down and over anything that takes touches.
    bool isPointerOverObject(int pointerId = 0) const;

    /// The control last pressed, unless code chose another. A press anywhere else clears it.
    const Ref<SceneObject>& selectedObject() const { return _selected; }
    void setSelectedObject(ObjectArg object);

    /// The engine's step in each frame.
    void process();

    /// While off, no events are sent; fingers that are down are let go without a click.
    bool enabled = true;
    /// How many pixels a finger moves before it drags.
    int pixelDragThreshold = 10;
    /// Further fingers still press and drag, but never click.
    bool firstFingerClicksOnly = false;

private:
    Ptr<PointerEventData> findPointer(int pointerId) const;
    void processTouch(const Touch& touch);
    void press(PointerEventData& pointer);
    void drag(PointerEventData& pointer) const;
    void release(const Ptr<PointerEventData>& pointer, bool canceled);
    void processWheel();
    void submit() const;

    List<Ptr<PointerEventData>> _pointers;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _lastPressed;
    float _lastPressTime = 0;
    int _lastClickCount = 0;
    WheelPinch _wheelPinch;
};

} // namespace tw
