/*
 * Joins a packet connection to a request channel and drives both through a login. `connect` starts
 * a routine that asks the lobby for an address if none is known, tries the ports in turn, then
 * waits each frame until the connection is ready. The login itself runs beside it, through the
 * connection's events: socket up, log in or resume, ready. `_reconnecting` carries the choice
 * between the last two from one event to the next.
 */
#include "game/server/connection/TidewellServer.h"

#include "base/Random.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/platform/InitStatHelper.h"
#include "game/server/ServerEventsName.h"
#include "game/server/connection/FrontServerParameters.h"
#include "game/server/connection/Lobby.h"
#include "game/server/connection/PortProbe.h"
#include "game/server/connection/RequestChannel.h"
#include "game/server/connection/XConnection.h"

namespace tw {
namespace {

using InitStep = InitStatHelper::InitStep;

constexpr char LogTag[] = "TidewellServer";
constexpr int kHttpOk = 200;
constexpr int kInstanceShift = 53;

// In 64 bits the shift keeps only the low 11 bits of the draw, moved to the top. A draw of 1 gives
// 9007199254740992, one of 1024 a negative id, and one of 2048 gives 0, which is drawn again.
int64_t drawInstanceId() {
    Random random(Random::entropySeed());
    int64_t id = 0;
    while (id == 0)
        id = static_cast<int64_t>(random.nextBits() << kInstanceShift);
    return id;
}

} // namespace

TidewellServer::TidewellServer(Ptr<IIoC> ioc, Ptr<Lobby> lobby, Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread,
                               Ptr<IJsonToDictionary> jsonToDictionary, ServerType type, IServer* facade)
    : _lobby(std::move(lobby)),
      _log(std::move(log)),
      _homeThread(std::move(homeThread)),
      _jsonToDictionary(std::move(jsonToDictionary)),
      _type(type),
      _subTag(format("[{0}]", serverTypeName(type))),
      _facade(facade),
      _connection(ioc->instantiate<XConnection>()) {
    // The channel holds the connection strongly through this capture, while the connection's
    // handlers below hold the channel weakly, so the two form no cycle.
    const Action<const SMBase&> transmit = [connection = _connection](const SMBase& message) {
        connection->send(message.toJson());
    };
    _requests = ioc->instantiate<RequestChannel>(type, facade, transmit);

    _connection->onConnected += bindWeak(this, &TidewellServer::onSocketConnected);
    _connection->onReconnect += bindWeak(this, &TidewellServer::onReconnect);
    // A login and a resume on a new socket both end in `onReady`, so the facade's `onConnected`
    // can come several times in one session.
    _connection->onAuthenticated += bindWeak(this, &TidewellServer::onReady);
    _connection->onReconnected += bindWeak(this, &TidewellServer::onReady);
    _connection->isAnswerAwaited = bindWeak(_requests, &RequestChannel::awaitsAnswer);
    _connection->onData += bindWeak(_requests, &RequestChannel::processServerData);
    _connection->onError += bindWeak(_requests, &RequestChannel::processServerData);
    _connection->onPingAnswer += bindWeak(this, [this] { onPong(); });
    _connection->onConnectionClosed += bindWeak(this, &TidewellServer::onConnectionClosed);
}

int64_t TidewellServer::INSTANCE_ID() {
    static const int64_t id = drawInstanceId();
    return id;
}

bool TidewellServer::active() const {
    return _connection->ready();
}

bool TidewellServer::isMayReconnect() const {
    return _connection->isMayReconnect();
}

void TidewellServer::lobbyAnswer(int code, const std::string& body) {
    if (code != kHttpOk) {
        _log->LogErrorFormat(LogTag, "'{0}' lobby answer code != 200", _subTag);
        onError(ServerEventsName::AuthenticationFailed);
        return;
    }
    // Shown whole: it holds only the front servers' ids, hosts and ports, nothing of the player.
    _log->LogFormat(LogTag, "'{1}' lobby answer: '{0}'", body, _subTag);
    readParameters(body);
    if (_connectionParameters) {
        logInfo(" Lobby " + _connectionParameters->host);
    } else {
        logError(" Can't parse response from lobby server!");
        onError(ServerEventsName::AuthenticationFailed);
    }
}

// The answer is keyed by server type name. An answer that can't be read clears the parameters; one
// without this server's entry leaves them as they were.
void TidewellServer::readParameters(const std::string& body) {
    try {
        const Json answer = _jsonToDictionary->parse(body);
        if (const Json* own = answer.find(serverTypeName(_type)))
            _connectionParameters = MergeObjectUtility::asObject<FrontServerParameters>(*own);
    } catch (const std::exception&) {
        _connectionParameters = nullptr;
    }
}

void TidewellServer::connect(Action<> onDone) {
    // The old routine goes first, or two would drive the same connection. The restart then numbers
    // requests from 1 again, as the connection does with its packets.
    cancelConnecting();
    _requests->restart();
    _connecting = _homeThread->executeCoroutine(connectRoutine(), std::move(onDone));
}

void TidewellServer::close() {
    // Without this, a routine still waiting for `active()` would go on polling after the close.
    cancelConnecting();
    _connection->closeSync();
}

void TidewellServer::shutdown() {
    logInfo(" Shutdown.");
    close();
    // Stops the connection's timers and its listening for application events.
    _connection->Dispose();
    // A closed connection has no other news.
    _connection->onConnectionClosed.clear();
}

void TidewellServer::sendPing() {
    _connection->sendPing();
}

void TidewellServer::cancelConnecting() {
    if (_connecting)
        _connecting->cancel();
}

Routine TidewellServer::connectRoutine() {
    // A known address is kept across connects, so the lobby is asked again only while there is
    // none.
    if (!_connectionParameters) {
        logInfo(" Requesting for server address...");
        InitStatHelper::sendEvent(InitStep::run_step_client_xinfo, {"status/pd", "rqst"});
        const auto answered = _lobby->requestBackends({_type}, LogTag, bind(this, &TidewellServer::lobbyAnswer));
        co_await answered;
    }
    if (!_connectionParameters || _authToken.empty()) {
        InitStatHelper::sendEvent(InitStep::run_step_client_xinfo,
                                  {"status/pd", "fail", "error/s", "WEB: not authorized!"});
        logError(" WEB: not authorized!");
        onError(ServerEventsName::AuthenticationFailed);
        co_return;
    }
    logInfo(" WEB: authenticated.");
    if (!connectToFirstOpenPort())
        onError(ServerEventsName::ConnectionError);
    // Reached even when no port opened: the routine then stays until the connection is ready or
    // `cancelConnecting` drops it.
    while (!active())
        co_await nextFrame;
}

bool TidewellServer::connectToFirstOpenPort() {
    // A pointer of its own keeps the port list alive through the loop, even if the field is
    // replaced meanwhile.
    const Ptr<FrontServerParameters> parameters = _connectionParameters;
    for (const int port : parameters->port) {
        if (checkPort(parameters->host, port)) {
            // The connection starts with an empty buffer, so what was sent since `connect` will never be answered.
            _requests->restart();
            // Must come before `connect`: a flag left from a broken resume would make the new
            // socket send `restore`, whose key `connect` has just cleared.
            _reconnecting = false;
            if (_connection->connect(parameters->host, port, _type))
                return true;
        }
        // Sent for a port that fails the probe and for one that passes it but whose `connect`
        // returns false; the loop then tries the next.
        InitStatHelper::sendEvent(InitStep::run_step_client_port_check,
                                  {"status/pd", "fail", "error/s", format("Port: {0}", port)});
    }
    return false;
}

void TidewellServer::onSocketConnected() {
    // Reading the flag also clears it, so each resume needs its own `onReconnect`, which the
    // connection raises before it opens the new socket.
    if (std::exchange(_reconnecting, false)) {
        logInfo(" Restoring connection...");
        _connection->restore();
    } else {
        logIn();
    }
}

void TidewellServer::logIn() {
    const std::string backendId = _connectionParameters->id;
    InitStatHelper::sendEvent(InitStep::run_step_client_xinfo, {"id/s", backendId, "status", "rcpt"});
    logInfo(" Authenticating... " + backendId);
    const Json extra =
        Json::object({{"main", isMainServer() ? 1 : 0}, {"mobile", 1}, {"instance", std::to_string(INSTANCE_ID())}});
    _connection->authenticate(backendId, _authToken, extra);
}

void TidewellServer::onReconnect() {
    logInfo(" Reconnecting...");
    _reconnecting = true;
}

void TidewellServer::onReady() {
    _facade->onConnected(_type);
}

// Comes when the connection has ended for good; a loss that a resume may mend raises `onReconnect`
// instead. Waiting requests get their "disconnected" before the error and the facade's close event
// go out, so listeners of those find no old request still waiting.
void TidewellServer::onConnectionClosed() {
    _reconnecting = false;
    _requests->answerAllDisconnected();
    onError(ServerEventsName::ConnectionClosed);
    _facade->onConnectionClose(_type);
}

void TidewellServer::logInfo(std::string_view text) {
    _log->LogFormat(LogTag, "{0}{1}", _subTag, text);
}

void TidewellServer::logError(std::string_view text) {
    _log->LogErrorFormat(LogTag, "{0}{1}", _subTag, text);
}

} // namespace tw
