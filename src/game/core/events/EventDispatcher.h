// The event bus. Queued events travel through the main-thread dispatcher, in order with its other callbacks.
#pragma once

#include "game/core/events/DisposableAction.h"
#include "game/core/events/IEventDispatcher.h"

#include <unordered_map>

namespace tw {

class IHomeThreadHelper;
class ILog;

class EventDispatcher : public IEventDispatcher {
public:
    EventDispatcher(Ptr<IHomeThreadHelper> homeThreadHelper, Ptr<ILog> log);

    void executeEvent(const std::string& eventName, Payload parameter = {}) override;
    // Nests when a handler calls it: the inner event finishes before the outer one's remaining
    // handlers run.
    void executeEventImmediately(const std::string& eventName, const Payload& parameter = {}) override;
    Ptr<IDisposable> addEventListener(const std::string& eventName, EventHandler handler) override;
    void removeEventListener(const std::string& eventName, const EventHandler& handler) override;
    const std::string& logTag() const override { return _logTag; }
    void setLogTag(std::string tag) override { _logTag = std::move(tag); }

private:
    Ptr<IHomeThreadHelper> _homeThreadHelper;
    Ptr<ILog> _log;
    // A name's list is created by its first `addEventListener` and stays after its last handler
    // goes. Growth of the map does not move the lists, so a handler may subscribe to a new name
    // while `Invoke` runs on this one.
    std::unordered_map<std::string, DisposableAction<const Payload&>> _handlers;
    std::string _logTag;
};

} // namespace tw
