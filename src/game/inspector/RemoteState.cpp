/*
 * Keeps one client connected to the inspection server and passes each JSON message to the command
 * registered under its `cmd`. `connect` stores the address and starts a client; success starts the
 * pings and sends the device id, while an error or a closed line schedules a new client for the
 * same address. `checkAttempt` covers an attempt whose outcome was never reported. `shutdown`
 * clears `_active`, which the delayed callbacks test before they start anything.
 */
#include "game/inspector/RemoteState.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/log/ILog.h"
#include "game/core/net/INetworkClient.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/scheduling/ITimer.h"

namespace tw {
namespace {

constexpr char kRouterTag[] = "ServerMessageRouter";

} // namespace

RemoteState::RemoteState(Ptr<ITimer> timer, Ptr<IScheduler> scheduler, Ptr<IPlatformStuff> platform, Ptr<ILog> log,
                         Ptr<IJsonToDictionary> jsonParser, Ptr<ISmartFactory<INetworkClient>> clientFactory)
    : _log(std::move(log)),
      _jsonParser(std::move(jsonParser)),
      _timer(std::move(timer)),
      _scheduler(std::move(scheduler)),
      _platform(std::move(platform)),
      _clientFactory(std::move(clientFactory)) {}

RemoteState::~RemoteState() = default;

void RemoteState::addCommand(const std::string& name, Command command) {
    _commands.set(name, std::move(command));
}

// A device switched on without an address looks on its own machine, where a developer's server runs, rather than
// retry a host that no name can resolve.
void RemoteState::connect(const std::string& hostWithPort) {
    const std::size_t colon = hostWithPort.find(':');
    std::string host = hostWithPort.substr(0, colon);
    // `box:9000` gives port 9000, `box` gives 8081, an empty string gives the default host and
    // 8081, and text after the colon that is no number gives port 0.
    const int port =
        colon == std::string::npos ? DefaultPort : text::tryParseInt(hostWithPort.substr(colon + 1)).value_or(0);
    connect(host.empty() ? std::string(DefaultHost) : host, port);
}

void RemoteState::connect(const std::string& host, int port) {
    _host = host;
    _port = port;
    _log->LogFormat(LogTag, "Connecting to {0}:{1}", host, port);
    startClient();
}

// The transport wants a new client for every attempt.
void RemoteState::startClient() {
    if (_client) {
        // Unsubscribed before closing, so that the old client's end does not reach
        // `onClientClosedHandler` and schedule another reconnect.
        _client->unsubscribe(this);
        _client->close();
    }
    _client = _clientFactory->create();
    _client->onConnected += bindWeak(this, &RemoteState::onClientConnectedHandler);
    _client->onClosed += bindWeak(this, &RemoteState::onClientClosedHandler);
    _client->onConnectionError += bindWeak(this, &RemoteState::onClientConnectionErrorHandler);
    _client->onReceived += bindWeak(this, &RemoteState::onClientReceivedHandler);
    // Set before `connect`, so that an outcome reported during that call clears the flag and is
    // not overwritten.
    _attemptPending = true;
    _client->connect(_host, _port);
    _scheduler->schedule(reconnectTimeoutMs, bindWeak(this, &RemoteState::checkAttempt));
}

// A restart of the game drops the events that wait for the main thread, so an attempt may never be heard of.
void RemoteState::checkAttempt() {
    // When the outcome has been handled there is nothing to do. A client that is connected
    // although no event came is treated as connected now, and otherwise the attempt is given up
    // and replaced.
    if (!_active || !_attemptPending) {
        return;
    }
    if (_client && _client->isConnected()) {
        onClientConnectedHandler();
        return;
    }
    _log->Log(LogTag, "Reconnecting...");
    startClient();
}

void RemoteState::shutdown() {
    // Cleared first, as delayed checks, reconnects and a late closing event all look at it;
    // nothing in this class sets it again.
    _active = false;
    _log->Log(kRouterTag, LogTag, "Shutdown.");
    _commands.clear();
    if (_pingTimer) {
        _pingTimer->suspend();
        _pingTimer = nullptr;
    }
    if (_client) {
        _client->unsubscribe(this);
        _client->closeSync();
    }
}

void RemoteState::onClientConnectedHandler() {
    _attemptPending = false;
    _log->Log(LogTag, "Connected.");
    _pingTimer = _timer->create(pingIntervalMs, true, bindWeak(this, [this] { sendPing(); }));
    sendAuth(_platform->getDeviceId());
}

void RemoteState::onClientClosedHandler() {
    if (_pingTimer) {
        _pingTimer->suspend();
        _pingTimer = nullptr;
    }
    if (_active) {
        _log->Log(LogTag, "Connection closed!");
        reconnect();
    }
}

void RemoteState::onClientConnectionErrorHandler() {
    // The reconnect below takes over, so `checkAttempt` must not start a client for the same
    // failure as well.
    _attemptPending = false;
    if (_active) {
        _log->Log(LogTag, "Connection error!");
        reconnect();
    }
}

void RemoteState::reconnect() {
    _scheduler->schedule(reconnectTimeoutMs, bindWeak(this, [this] {
                             // Tested only after the delay, in which the object may have been shut
                             // down or another client may have connected.
                             if (!_active || (_client && _client->isConnected())) {
                                 return;
                             }
                             _log->Log(LogTag, "Reconnecting...");
                             startClient();
                         }));
}

void RemoteState::onClientReceivedHandler(const std::string& bytes) {
    Json request;
    try {
        // A parser error leaves `request` as it was made, so broken text and JSON that is no
        // object end in the same error below.
        request = _jsonParser->parse(bytes);
    } catch (const std::exception&) {
    }
    if (!request.isObject()) {
        _log->LogError(LogTag, "Can't parse incomming data!");
        return;
    }
    const Json* name = request.find("cmd");
    // A message without `cmd` is dropped silently, while an unknown command is logged.
    if (!name) {
        return;
    }
    const Command* command = _commands.find(name->stringOr(""));
    if (!command) {
        _log->LogError(kRouterTag, LogTag, format("Can't find the handler for the message '{0}'!", name->stringOr("")));
        return;
    }
    (*command)(request);
}

void RemoteState::sendAuth(const std::string& id) {
    put(Json::object({{"cmd", "auth"}, {"deviceId", id}}));
}

void RemoteState::sendPing() {
    put(Json::object({{"cmd", "ping"}}));
}

void RemoteState::put(const Json& object) {
    if (_client) {
        _client->send(object.dump());
    }
}

Json RemoteState::makeReply(const Json& request, const Json& reply) {
    Json answer = Json::object();
    // The reply's fields go in first, so `cmd` and `to` below win over fields of the same name. A
    // request `getGameObjects` is answered as `re_getGameObjects`.
    for (const auto& [key, value] : reply.members()) {
        answer.set(key, value);
    }
    answer.set("cmd", "re_" + request.at("cmd").asString());
    answer.set("to", request.at("from"));
    return answer;
}

Json RemoteState::makeErrorReply(const Json& request, const std::string& errorMessage) {
    return Json::object({{"cmd", "error"}, {"to", request.at("from")}, {"text", errorMessage}});
}

} // namespace tw
