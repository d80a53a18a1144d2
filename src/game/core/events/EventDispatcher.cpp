#include "game/core/events/EventDispatcher.h"

#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"

namespace tw {

EventDispatcher::EventDispatcher(Ptr<IHomeThreadHelper> homeThreadHelper, Ptr<ILog> log)
    : _homeThreadHelper(std::move(homeThreadHelper)), _log(std::move(log)) {}

// The queued callback is the event's task: it carries the name and the parameter to the next pass.
void EventDispatcher::executeEvent(const std::string& eventName, Payload parameter) {
    _homeThreadHelper->execute(bind(
        this, [this, eventName, parameter = std::move(parameter)] { executeEventImmediately(eventName, parameter); }));
}

void EventDispatcher::executeEventImmediately(const std::string& eventName, const Payload& parameter) {
    const auto found = _handlers.find(eventName);
    if (found == _handlers.end())
        return;
    const Ptr<EventDispatcher> keptThroughHandlers = this;
    try {
        found->second.Invoke(parameter);
    } catch (const std::exception& error) {
        _log->LogErrorFormat("EventDispatcher", "({0}) Unhandled exception in event handler! {1}", _logTag,
                             error.what());
    } catch (...) {
        _log->LogErrorFormat("EventDispatcher", "({0}) Unhandled exception in event handler! {1}", _logTag,
                             "an exception of an unknown type");
    }
}

// The handle is that of the name's list: it removes exactly this registration, and nothing once the bus is gone.
Ptr<IDisposable> EventDispatcher::addEventListener(const std::string& eventName, EventHandler handler) {
    return _handlers[eventName].subscribe(handler);
}

void EventDispatcher::removeEventListener(const std::string& eventName, const EventHandler& handler) {
    const auto found = _handlers.find(eventName);
    if (found != _handlers.end())
        found->second.unsubscribe(handler);
}

} // namespace tw
