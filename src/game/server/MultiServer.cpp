/*
 * Takes three server connections through one session. The web login supplies the token and the
 * clock offsets, `connect` then asks the lobby for addresses, and its one answer goes to each
 * server just before that server opens. The servers get their token only from the login, so it
 * comes before `connect`. Errors return through `serverError`, which raises them on the bus or
 * schedules a reopening. `_closed` and `_reopenings` tie the connect, close and error paths
 * together, so that a late callback opens nothing after `close`.
 */
#include "game/server/MultiServer.h"

#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerEventsName.h"
#include "game/server/connection/Lobby.h"
#include "game/server/connection/TidewellServer.h"
#include "game/server/login/SocialApplication.h"
#include "game/server/login/WebLogin.h"

namespace tw {
namespace {

constexpr char LogTag[] = "MultiServer";
// In milliseconds, as the scheduler counts: a lost side connection rests five seconds before it is
// tried again.
constexpr int ReconnectPauseTime = 5000;

} // namespace

MultiServer::MultiServer(Ptr<IIoC> ioc, Ptr<IEventDispatcher> eventDispatcher, Ptr<ILog> log, Ptr<IScheduler> scheduler,
                         Ptr<IServerTime> serverTime, Ptr<Lobby> lobby, Ptr<WebLogin> webLogin)
    : ServerBase(std::move(scheduler)),
      _eventDispatcher(std::move(eventDispatcher)),
      _log(std::move(log)),
      _serverTime(std::move(serverTime)),
      _lobby(std::move(lobby)),
      _webLogin(std::move(webLogin)) {
    for (const ServerType type : {ServerType::Game, ServerType::Chat, ServerType::UserInfo}) {
        const auto server = ioc->instantiate<TidewellServer>(type, this);
        // The error text does not say which server failed, so each handler captures its type.
        server->onError += bindWeak(this, [this, type](const std::string& error) { serverError(type, error); });
        server->onPong += bindWeak(this, &MultiServer::serverPong);
        _log->LogFormat(LogTag, "created server of type '{0}'", serverTypeName(type));
        _servers.add(type, server);
    }
}

void MultiServer::socialAuthentication(bool isMainAuth, Action<const Ptr<SocialApplication>&> onDone,
                                       ErrorReceiver onError) {
    const auto accept = [this, onDone](const Ptr<SocialApplication>& reply) {
        // Comes before `onDone`, so the caller already finds the user id, the token and the
        // initialised servers, and may call `connect` from there.
        acceptLogin(*reply);
        onDone.callIfSet(reply);
    };
    _webLogin->start(isMainAuth, bind(this, accept), std::move(onError));
}

void MultiServer::acceptLogin(const SocialApplication& reply) {
    _log->LogFormat(LogTag, "Authenticated. User id: {0}, server GMT offset: {1}, bundles part: {2}", reply.userId,
                    reply.gmtOffsetServer, reply.bundlePart);
    _authToken = reply.auth;
    _userId = std::to_string(reply.userId);
    _serverTime->updateOffsets(reply.gmtOffsetServer, reply.gmtOffsetClient);
    for (const Ptr<TidewellServer>& server : _servers.values())
        server->init(_authToken);
}

void MultiServer::connect() {
    if (_servers.empty())
        return;
    // Cleared before the request goes out, because `lobbyAnswer` drops an answer that finds it
    // set.
    _closed = false;
    _lobby->requestBackends(_servers.keys(), LogTag, bind(this, &MultiServer::lobbyAnswer));
}

// A lobby answer that comes after `close` opens nothing.
void MultiServer::lobbyAnswer(int code, const std::string& body) {
    if (_closed)
        return;
    // The status is not checked here: a server gets the answer as it came, and before its
    // `connect`. Only the main server's attempt reports its end, so a slow chat server does not
    // delay the start of the game.
    for (const Ptr<TidewellServer>& server : _servers.values()) {
        server->lobbyAnswer(code, body);
        if (server->isMainServer())
            server->connect(bindWeak(this, &MultiServer::onMainConnectEnded));
        else
            server->connect();
    }
}

// Only a game connection that came up tells the game to start: a routine that gave up has raised its failure
// already, and the game model would send its start on a connection that is not ready.
void MultiServer::onMainConnectEnded() {
    if (isServerActive(ServerType::Game))
        _eventDispatcher->executeEvent(ServerEventsName::AuthenticationDone);
}

// Closed, the chat and user-info servers are not reopened (their errors are heard but schedule nothing, until the next
// `connect`), and a reopening already scheduled is called off; the game server's errors still reach the bus.
void MultiServer::close() {
    // Set before the servers are closed: an error raised by closing one then schedules no
    // reopening.
    _closed = true;
    for (const Ptr<ISchedulerTask>& reopening : std::exchange(_reopenings, {}).values())
        _scheduler->remove(reopening);
    for (const Ptr<TidewellServer>& server : _servers.values())
        server->close();
}

void MultiServer::shutdown() {
    _log->Log(LogTag, "Shutdown.");
    // The map is emptied first, so an error raised during a server's shutdown, or a reopening
    // still due, looks up its type, finds nothing and ends there.
    for (const Ptr<TidewellServer>& server : std::exchange(_servers, {}).values())
        server->shutdown();
}

bool MultiServer::isMainServerActive() const {
    // With no servers, as after `shutdown`, this is true although
    // `isServerActive(ServerType::Game)` is false.
    return _servers.empty() || isServerActive(ServerType::Game);
}

bool MultiServer::isServerActive(ServerType type) const {
    const Ptr<TidewellServer> server = _servers.get(type);
    return server && server->active();
}

void MultiServer::sendPing(Action<> onDone) {
    if (!isServerActive(ServerType::Game))
        return;
    // Added before the ping leaves, so that its answer cannot miss it. Two pings sent before a
    // pong share it: the first pong calls both receivers.
    _onLastPingComplete += std::move(onDone);
    _servers.at(ServerType::Game)->sendPing();
}

void MultiServer::serverPong() {
    // Emptied before the call, so a receiver that pings again waits for the next pong.
    std::exchange(_onLastPingComplete, {})();
}

Ptr<RequestChannel> MultiServer::channel(ServerType type) const {
    const Ptr<TidewellServer> server = _servers.get(type);
    return server ? server->requests() : nullptr;
}

void MultiServer::serverError(ServerType type, const std::string& error) {
    const Ptr<TidewellServer> server = _servers.get(type);
    if (!server)
        return;
    if (server->isMainServer()) {
        // The game server's error text is itself the name of the bus event.
        _eventDispatcher->executeEvent(error);
    } else if (!_closed && !server->active() && server->isMayReconnect()) {
        // At most one reopening waits per type, and a new error restarts the pause: errors at 0 s
        // and 3 s lead to one attempt at 8 s.
        _scheduler->remove(_reopenings.get(type));
        _reopenings.set(type, _scheduler->schedule(ReconnectPauseTime, bindWeak(this, [this, type] { reopen(type); })));
    }
}

void MultiServer::reopen(ServerType type) {
    const Ptr<TidewellServer> server = _servers.get(type);
    // Checked again because the server may have come up during the pause. The lobby is not asked a
    // second time.
    if (server && !server->active())
        server->connect();
}

} // namespace tw
