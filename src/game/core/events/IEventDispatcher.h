// Named events with one parameter. The container's instance is the game-wide bus; its factory makes private ones.
//
//     _subscription = _bus->addEventListener(GlobalEventsName::LevelUp, bind(this, &Presenter::refresh));
#pragma once

#include "game/core/Listener.h"
#include "game/core/Payload.h"

namespace tw {

using EventHandler = Listener<const Payload&>;

class IEventDispatcher : public virtual Object {
public:
    /// Queues the event for the dispatcher's next tick. The only operation that other threads may call.
    virtual void executeEvent(const std::string& eventName, Payload parameter = {}) = 0;
    /// Runs the handlers now. One that throws is logged, and the handlers after it miss this event.
    virtual void executeEventImmediately(const std::string& eventName, const Payload& parameter = {}) = 0;

    /// The subscription lasts until it is disposed or removed; merely dropping the result does not end it.
    virtual Ptr<IDisposable> addEventListener(const std::string& eventName, EventHandler handler) = 0;
    /// Removes the latest registration of the same method of the same object.
    virtual void removeEventListener(const std::string& eventName, const EventHandler& handler) = 0;

    /// Names the bus in error messages.
    virtual const std::string& logTag() const = 0;
    virtual void setLogTag(std::string tag) = 0;
};

} // namespace tw
