#pragma once

#include "base/Event.h"
#include "engine/ui/events/PointerEventData.h"

// A component implements these to hear of touches. An event goes to the object that was hit, or else to its nearest
// ancestor with an enabled handler of that kind.
namespace tw {

class IPointerDownHandler : public virtual Object {
public:
    virtual void onPointerDown(PointerEventData& event) = 0;
};

/// Goes to the object that took the press, wherever the finger is; also when another object starts to be dragged.
class IPointerUpHandler : public virtual Object {
public:
    virtual void onPointerUp(PointerEventData& event) = 0;
};

/// After the lifting and before the end of a drag.
class IPointerClickHandler : public virtual Object {
public:
    virtual void onPointerClick(PointerEventData& event) = 0;
};

/// Enter and exit reach the object under the finger and all its ancestors.
class IPointerEnterHandler : public virtual Object {
public:
    virtual void onPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler : public virtual Object {
public:
    virtual void onPointerExit(PointerEventData& event) = 0;
};

/// The finger went down on something that it may come to drag.
class IPotentialDragHandler : public virtual Object {
public:
    virtual void onPotentialDrag(PointerEventData& event) = 0;
};

/// The beginning and the end go to the object that has the `IDragHandler`.
class IBeginDragHandler : public virtual Object {
public:
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler : public virtual Object {
public:
    virtual void onDrag(PointerEventData& event) = 0;
};

class IEndDragHandler : public virtual Object {
public:
    virtual void onEndDrag(PointerEventData& event) = 0;
};

/// Something dragged was let go over this object.
class IDropHandler : public virtual Object {
public:
    virtual void onDrop(PointerEventData& event) = 0;
};

/// The wheel. Where nobody handles it, it pinches the nearest drag handler with two fingers instead, when that one is
/// an `IPinchHandler`.
class IScrollHandler : public virtual Object {
public:
    virtual void onScroll(PointerEventData& event) = 0;
};

/// A drag handler that zooms when two fingers spread or close on it, and so also when the wheel turns over it. Any
/// other drag handler, such as a slider or a model that turns, would take the wheel's two fingers for a drag.
class IPinchHandler : public virtual Object {};

/// The object became the event system's selected one, or stopped being it.
class ISelectHandler : public virtual Object {
public:
    virtual void onSelect() = 0;
    virtual void onDeselect() = 0;
};

/// Enter was pressed while the object was selected and within reach of a touch.
class ISubmitHandler : public virtual Object {
public:
    virtual void onSubmit() = 0;
};

enum class PointerEvent { Down, Up, Click, Enter, Exit, PotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll };

/// Delivers pointer events; also for code that forwards an event or makes one up.
namespace PointerEvents {

/// Raised before an event goes out to its handlers, unless it goes out from inside another's handling.
Event<>& onDispatching();
/// Raised when a handler has thrown, after the exception is logged. Whatever a handler holds until its work is done (an
/// input block, a window on its way in) must not outlast a handler that will never finish: those who hold such things
/// for the touch's sake let go of what they took since `onDispatching`.
Event<>& onHandlerFailed();

/// To the handlers on this very object; false when it has none. Their exceptions are logged.
bool send(ObjectArg object, PointerEvent kind, PointerEventData& event);
/// The object itself or its nearest ancestor that has a handler.
Ref<SceneObject> findHandler(ObjectArg object, PointerEvent kind);
/// Sends to `findHandler` and returns it.
Ref<SceneObject> bubble(ObjectArg object, PointerEvent kind, PointerEventData& event);

} // namespace PointerEvents
} // namespace tw
