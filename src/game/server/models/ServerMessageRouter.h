// A table from message names to handlers. A message without a handler of its own goes to the one named "default".
#pragma once

#include "base/OrderedMap.h"
#include "game/core/Listener.h"

namespace tw {

class ILog;
class Json;

class ServerMessageRouter {
public:
    /// It may take the message or nothing.
    using Handler = Listener<const Json&>;

    /// `logTag` is the sub-tag of the router's lines; `showWarnings` logs messages that nobody handles.
    ServerMessageRouter(Ptr<ILog> log, std::string logTag, bool showWarnings);

    /// Use `bindWeak` when the handler's owner holds the router. A second handler for one name is a mistake: it is
    /// logged, under `methodName` if given, and neither it nor any later handler is registered.
    void registerMethod(const std::string& name, Handler handler, std::string_view methodName = {});
    void unregisterMethod(const std::string& name);
    /// In the order of registration.
    List<std::string> registeredRouts() const { return _routeTable.keys(); }

    /// Routes by the message's "name".
    void routeMessage(const Json& message);
    void routeMessage(const std::string& messageName, const Json& message);

    /// Drops every handler.
    void shutdown();

private:
    Ptr<ILog> _log;
    std::string _logTag;
    bool _showWarnings;
    bool _registrationStopped = false;
    StringMap<Handler> _routeTable;
};

} // namespace tw
