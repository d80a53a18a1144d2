/*
 * Finds the components that handle a kind of pointer event and calls them. Both send and
 * findHandler go through offer, which calls the handler when given an event and merely asks
 * whether there is one when given null. A depth counter shared by all sends tells an outermost one
 * from one made inside a handler.
 */
#include "engine/ui/events/PointerHandlers.h"

#include "base/ScopeExit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Console.h"

namespace tw::PointerEvents {
namespace {

/// Whether the component has this handler; with an event, it is also called.
template <class Handler>
bool offer(Component& component, void (Handler::*method)(PointerEventData&), PointerEventData* event) {
    // An inactive or disabled component counts as having no handler, so findHandler climbs past it
    // to an ancestor.
    auto* handler = component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (handler && event) {
        (handler->*method)(*event);
    }
    return handler != nullptr;
}

// Maps each kind to its interface; the template deduces the type to look for from the method
// pointer.
bool offer(Component& component, PointerEvent kind, PointerEventData* event) {
    switch (kind) {
    case PointerEvent::Down:
        return offer(component, &IPointerDownHandler::onPointerDown, event);
    case PointerEvent::Up:
        return offer(component, &IPointerUpHandler::onPointerUp, event);
    case PointerEvent::Click:
        return offer(component, &IPointerClickHandler::onPointerClick, event);
    case PointerEvent::Enter:
        return offer(component, &IPointerEnterHandler::onPointerEnter, event);
    case PointerEvent::Exit:
        return offer(component, &IPointerExitHandler::onPointerExit, event);
    case PointerEvent::PotentialDrag:
        return offer(component, &IPotentialDragHandler::onPotentialDrag, event);
    case PointerEvent::BeginDrag:
        return offer(component, &IBeginDragHandler::onBeginDrag, event);
    case PointerEvent::Drag:
        return offer(component, &IDragHandler::onDrag, event);
    case PointerEvent::EndDrag:
        return offer(component, &IEndDragHandler::onEndDrag, event);
    case PointerEvent::Drop:
        return offer(component, &IDropHandler::onDrop, event);
    case PointerEvent::Scroll:
        return offer(component, &IScrollHandler::onScroll, event);
    }
    return false;
}

/// How many sends are under way: a handler may forward its event, or make up another.
int dispatchDepth = 0;

} // namespace

Event<>& onDispatching() {
    static Event<> event;
    return event;
}

Event<>& onHandlerFailed() {
    static Event<> event;
    return event;
}

bool send(ObjectArg object, PointerEvent kind, PointerEventData& event) {
    if (!object) {
        return false;
    }
    if (dispatchDepth == 0) {
        onDispatching()();
    }
    ++dispatchDepth;
    // Lowers the depth on every way out. If it stayed raised, later sends would pass for nested
    // ones and onDispatching would not be raised again.
    const ScopeExit leave([] { --dispatchDepth; });
    bool handled = false;
    bool failed = false;
    // Works on a copy, since a handler may add or remove components; its pointers also keep each
    // component alive until the loop ends.
    for (const Ptr<Component>& component : std::vector(object->componentList())) {
        try {
            // The call stands left of the ||, so a component is still offered the event after an
            // earlier one has handled it.
            handled = offer(*component, kind, &event) || handled;
        } catch (...) {
            // Only a handler that exists can have thrown, so the event counts as handled.
            handled = true;
            failed = true;
            Console::exception("a touch on " + object->path());
        }
    }
    // Raised once, after every component has had its turn, however many threw. The depth is still
    // up, so events sent from here do not raise onDispatching.
    if (failed) {
        try {
            onHandlerFailed()();
        } catch (...) {
            Console::exception("letting go after a failed touch");
        }
    }
    return handled;
}

// Asks without calling anything and stops at the first object with an enabled handler; null when
// the climb ends without one.
Ref<SceneObject> findHandler(ObjectArg object, PointerEvent kind) {
    for (SceneObject* above = object.get(); above; above = above->parentPointer()) {
        for (const Ptr<Component>& component : above->componentList()) {
            if (offer(*component, kind, nullptr)) {
                return above;
            }
        }
    }
    return nullptr;
}

Ref<SceneObject> bubble(ObjectArg object, PointerEvent kind, PointerEventData& event) {
    const Ref<SceneObject> handler = findHandler(object, kind);
    // With no handler found, this sends to null, which does nothing, and the caller gets null
    // back.
    send(handler, kind, event);
    return handler;
}

} // namespace tw::PointerEvents
