/*
 * Keeps one handler for each message name and passes a message to the handler of its name, or else
 * to the default one. Owners register their handlers first and then feed messages in, either with
 * the name given or with the name read from the message. After `shutdown` the table is empty, so
 * messages find no handler until something is registered again.
 */
#include "game/server/models/ServerMessageRouter.h"

#include "game/core/log/ILog.h"
#include "game/server/ServerMessageUtility.h"

namespace tw {
namespace {

constexpr char LogTag[] = "ServerMessageRouter";
constexpr char kDefaultRoute[] = "default";

} // namespace

ServerMessageRouter::ServerMessageRouter(Ptr<ILog> log, std::string logTag, bool showWarnings)
    : _log(std::move(log)), _logTag(std::move(logTag)), _showWarnings(showWarnings) {}

void ServerMessageRouter::registerMethod(const std::string& name, Handler handler, std::string_view methodName) {
    // A stopped router returns here without a log line, so only the first duplicate is reported.
    // The handler registered first stays in place and goes on getting messages.
    if (_registrationStopped || _routeTable.tryAdd(name, std::move(handler)))
        return;
    _registrationStopped = true;
    _log->LogError(LogTag, _logTag,
                   format("Can't add method '{0}' for message name '{1}'! "
                          "Route table already have the method with the same name!",
                          methodName.empty() ? name : methodName, name));
}

void ServerMessageRouter::unregisterMethod(const std::string& name) {
    // This frees the name but leaves `_registrationStopped` as it is.
    _routeTable.erase(name);
}

void ServerMessageRouter::routeMessage(const Json& message) {
    if (const std::optional<std::string> name = ServerMessageUtility::getCommandFromEvent(message))
        routeMessage(*name, message);
    else
        _log->LogError(LogTag, _logTag, "Message doesn't have a name!");
}

void ServerMessageRouter::routeMessage(const std::string& messageName, const Json& message) {
    const Handler* handler = _routeTable.find(messageName);
    if (!handler)
        handler = _routeTable.find(kDefaultRoute);
    if (handler)
        (*handler)(message);
    else if (_showWarnings)
        _log->LogError(LogTag, _logTag, format("Can't find the handler for the message '{0}'!", kDefaultRoute));
}

void ServerMessageRouter::shutdown() {
    _log->Log(LogTag, _logTag, "Shutdown.");
    _routeTable.clear();
}

} // namespace tw
