#include "game/server/connection/XConnection.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/net/FrameSplitter.h"
#include "game/core/net/INetworkClient.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/scheduling/ITimer.h"
#include "game/platform/InitStatHelper.h"
#include "game/server/ServerEventsName.h"

namespace tw {
namespace {

constexpr char LogTag[] = "XConnection";
constexpr char DuplicateFoundError[] = "duplicate_found";
/// A token refused once is refused again: only the next login, which brings a new one, reopens the connection.
constexpr char AuthenticationFailedError[] = "authentication_failed";
constexpr char CLOSE_REASON_ERROR[] = "CLOSE_REASON_ERROR";
constexpr char CLOSE_REASON_BUFFER_OVERFILLED[] = "CLOSE_REASON_BUFFER_OVERFILLED";
constexpr size_t MAX_BUFFER_SIZE = 400;

// In seconds.
constexpr int NOP_INTERVAL = 15;
constexpr int TCP_CLIENT_RECONNECT_TIMEOUT = 15;
constexpr int TCP_CLIENT_TIMEOUT = 25;

constexpr int kSilenceCheckIntervalMs = 1000;
/// While an answer is awaited, silence this long has the server asked for what it sent since the last packet.
constexpr int kLostPacketSilenceSeconds = 3;
constexpr int kSendTimeoutMs = 10000;
/// A server that never brings a packet back is given up after this many resumes, which would otherwise succeed at
/// once and forever.
constexpr int kMostFruitlessResumes = 4;
/// The keep-alive falls due just as an idle connection begins to count as silent; its answer gets this long to arrive.
constexpr int kKeepAliveGraceMs = 500;
/// How long a frame that would not parse waits for the peer's close that would show it to be a cut's unfinished tail.
constexpr int kFaultGraceMs = 1000;

void reportStep(const List<Json>& fields) {
    InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_xconnect, fields);
}

} // namespace

XConnection::XConnection(Ptr<ISmartFactory<INetworkClient>> networkClientFactory, Ptr<ILog> log,
                         Ptr<IEventDispatcher> dispatcher, Ptr<ITimer> timer, Ptr<IClock> clock,
                         Ptr<IScheduler> scheduler, Ptr<IJsonToDictionary> jsonToDictionary, Ptr<IArchiver> archiver)
    : _networkClientFactory(std::move(networkClientFactory)),
      _log(std::move(log)),
      _dispatcher(std::move(dispatcher)),
      _clock(std::move(clock)),
      _scheduler(std::move(scheduler)),
      _reader(std::move(archiver), std::move(jsonToDictionary)),
      _sendQueue(MAX_BUFFER_SIZE, 1),
      _nopTimer(timer->create(NOP_INTERVAL * 1000, false, bindWeak(this, &XConnection::sendKeepAlive))),
      _ponTimer(timer->create(kSilenceCheckIntervalMs, false, bindWeak(this, &XConnection::checkSilence))),
      _resumeSubscription(_dispatcher->addEventListener(GlobalEventsName::SuspendApplication,
                                                        bindWeak(this, &XConnection::forgiveSilence))) {}

void XConnection::Dispose() {
    _resumeSubscription->Dispose();
    _nopTimer->stop();
    _ponTimer->stop();
}

// Opening and closing

bool XConnection::connect(const std::string& host, int port, ServerType type) {
    // A connection is made for a new login, never a resume, so nothing of the last session may survive it: a
    // reconnect key, a pending reconnect or a running keep-alive left by a close whose end the socket has not yet
    // reported would resume the old session on the new socket, or keep it alive. From Idle it clears nothing.
    reset();
    _active = true;
    _listening = true;
    _mayReconnect = true;
    _lastMessageID = 0;
    _sendQueue.reset(1);
    _host = host;
    _port = port;
    _serverType = type;
    logInfo(format(" Connecting to frontend at {0}:{1}", host, port));
    reportStep({"status/pd", "rqst"});
    return openSocket();
}

void XConnection::authenticate(const std::string& backendId, const std::string& connectAuth, const Json& extra) {
    if (_authInitiated)
        logInfo(" already authorized or authorizing!");
    reportStep({"status/pd", "rcpt"});
    _authInitiated = true;
    // A server that takes the socket and never answers the login would otherwise keep the player waiting for good:
    // the silence is counted from the login, and checked as it is once logged in.
    _lastReceiveTime = _clock->steady();
    _lastHeardTime = _lastReceiveTime;
    _ponTimer->start();
    const std::string encodedExtra = text::toBase64(extra.dump());
    constexpr char kLogin[] = "SYN QUE {0} {1} {2}";
    put(format(kLogin, backendId, connectAuth, encodedExtra), format(kLogin, backendId, "***", encodedExtra));
}

void XConnection::restore() {
    constexpr char kResume[] = "RSY {0} {1}";
    put(format(kResume, _reconnectKey, _lastMessageID), format(kResume, "***", _lastMessageID));
}

void XConnection::closeSync() {
    _active = false;
    reset();
    if (std::exchange(_socketOpen, false))
        _networkClient->closeSync();
}

bool XConnection::openSocket() {
    if (_networkClient)
        _networkClient->unsubscribe(this);
    _networkClient = _networkClientFactory->create();
    _networkClient->onConnected += bindWeak(this, &XConnection::onSocketConnected);
    _networkClient->onReceived += bindWeak(this, &XConnection::receive);
    _networkClient->onClosed += bindWeak(this, &XConnection::onSocketClosed);
    _networkClient->onConnectionError += bindWeak(this, &XConnection::onSocketError);
    _networkClient->setSendTimeout(kSendTimeoutMs);
    _socketOpen = true;
    return _networkClient->connect(_host, _port);
}

void XConnection::onSocketConnected() {
    logInfo(" Connected.");
    if (_socketOpen)
        onConnected();
}

void XConnection::onSocketError(const std::string& reason) {
    reportStep({"status/pd", "fail", "error/s", reason});
    logError(format(" Connection failed! Reason: {0}", reason));
    handleSocketLoss();
}

void XConnection::onSocketClosed() {
    // A socket that this side closed (a restart, a change of language) reports its end as well; only a loss is a fault.
    if (_socketOpen)
        logError(" Connection closed!");
    else
        logInfo(" Connection closed, as asked.");
    handleSocketLoss();
}

void XConnection::handleSocketLoss() {
    if (std::exchange(_heldFault, std::nullopt)) {
        _scheduler->remove(std::exchange(_faultTask, nullptr));
        logInfo(" The socket was closed within a frame, whose unfinished tail is dropped");
    }
    _socketOpen = false;
    _askedForLostPackets = false;
    _resumingLiveSocket = false;
    if (_active) {
        if (isUnheardFor(TCP_CLIENT_TIMEOUT))
            logInfo(" Connection timed out!");
        else if (trySoftReconnect())
            return;
        else
            logInfo(" Soft reconnect is impossible!");
        giveUp();
    }
    onConnectionClosed();
}

// The first attempt goes at once, as a socket that has merely broken is back the soonest. The later ones wait ever
// longer, so that a server that is gone is not hammered, and the log stays readable, until the silence gives up.
// A resume after which the same packet is missing again has failed as surely as a socket that would not open: it
// waits its pause as well, and a few of them end the connection.
bool XConnection::trySoftReconnect() {
    if (!_authorized || _reconnectKey.empty() || (_tryToReconnect && isSilentFor(TCP_CLIENT_RECONNECT_TIMEOUT)))
        return false;
    if (_fruitlessResumes >= kMostFruitlessResumes) {
        logError(format(" {0} resumes have not brought packet {1}", _fruitlessResumes, _missingPacket.value_or(0)));
        return false;
    }
    if (std::exchange(_tryToReconnect, true) || _fruitlessResumes > 0)
        _reconnectTask = _scheduler->schedule(_reconnectPause.next(), bindWeak(this, &XConnection::retryReconnect));
    else
        reconnectNow();
    return true;
}

// The silence may have passed its bound during the pause, which a failure then would have found.
void XConnection::retryReconnect() {
    _reconnectTask = nullptr;
    if (!_active || !_tryToReconnect)
        return;
    if (isSilentFor(TCP_CLIENT_RECONNECT_TIMEOUT)) {
        logInfo(" Soft reconnect is impossible!");
        giveUp();
        onConnectionClosed();
    } else {
        reconnectNow();
    }
}

void XConnection::reconnectNow() {
    onReconnect();
    logError(" Try to socket reconnect!");
    openSocket();
}

void XConnection::giveUp() {
    reset();
    _active = false;
}

void XConnection::closeSocket() {
    if (std::exchange(_socketOpen, false))
        _networkClient->close();
}

void XConnection::close(std::string_view reason, bool mayReconnect) {
    logInfo(format(" Connection closed ({0})", reason));
    _mayReconnect = mayReconnect;
    closeSocket();
    // Still active but no longer authorized: when the socket reports its end, the connection is given up.
    reset();
}

void XConnection::reset() {
    _scheduler->remove(std::exchange(_reconnectTask, nullptr));
    _scheduler->remove(std::exchange(_faultTask, nullptr));
    _heldFault.reset();
    _reconnectPause.reset();
    _nopTimer->suspend();
    _ponTimer->suspend();
    _listening = false;
    _authInitiated = false;
    _authorized = false;
    _tryToReconnect = false;
    _askedForLostPackets = false;
    _resumingLiveSocket = false;
    _reconnectKey.clear();
    _missingPacket.reset();
    _fruitlessResumes = 0;
}

// Sending

void XConnection::send(const Json& message, bool isGroup) {
    sendRaw((isGroup ? "ALL " : "PAS JSN ") + message.dump());
}

void XConnection::sendPing() {
    sendRaw("HELO");
}

void XConnection::sendRaw(const std::string& body) {
    const std::string packet = format("{0}>{1}", _sendQueue.nextPacketId(), body);
    _sendQueue.enqueue(packet);
    // Written now, it would reach the server ahead of the login or the resume.
    const bool awaitingSession = _socketOpen && (!_authorized || _tryToReconnect);
    if (!awaitingSession)
        put(packet);
}

void XConnection::put(const std::string& text) {
    const bool routine = text::contains(text, "NOOP") || text::contains(text, "ping");
    put(text, routine ? std::string_view() : text);
}

void XConnection::put(const std::string& text, std::string_view loggedAs) {
    if (!_socketOpen) {
        logError(" Can't send data to server! Connection closed!");
        return;
    }
    if (!loggedAs.empty())
        logInfo(format(" OUT: {0}", loggedAs));
    _networkClient->send(text);
}

void XConnection::sendBuffered() {
    // They stay in the buffer: the socket may break again before they arrive.
    for (const std::string& packet : _sendQueue.packets())
        put(packet);
}

// Keep-alive and silence

void XConnection::sendKeepAlive() {
    _lastKeepAliveTime = _clock->steady();
    sendRaw("NOOP");
}

void XConnection::checkSilence() {
    if (!_authorized) {
        if (isSilentFor(TCP_CLIENT_TIMEOUT)) {
            logError(format(" The login has had no answer for {0} s", TCP_CLIENT_TIMEOUT));
            _ponTimer->suspend();
            closeSocket();
        }
        return;
    }
    if (asksForLostPackets())
        return;
    if (!_tryToReconnect && isSilentFor(TCP_CLIENT_RECONNECT_TIMEOUT)) {
        const bool answerIsDue =
            _lastKeepAliveTime && (_clock->steady() - *_lastKeepAliveTime).wholeMilliseconds() < kKeepAliveGraceMs;
        if (answerIsDue && !isSilentFor(TCP_CLIENT_RECONNECT_TIMEOUT + 1))
            return;
        logError(" Reconnect Timeout!!!!");
        closeSocket();
    } else if (isUnheardFor(TCP_CLIENT_TIMEOUT)) {
        logError(" Timeout!!!!");
        _ponTimer->suspend();
        closeSocket();
    }
}

// A packet lost on the way is otherwise noticed only when the next one comes, which may be the answer to the next
// keep-alive. The resume names the last packet received; the server answers with the first of ours that it lacks,
// and sends again what came after ours. It is asked on the live socket, as the socket itself is sound: a new one would
// cost a connection and a login check for one lost packet. The ask goes once per numbered packet; a server that
// ignores it leaves the client on the ordinary path, where the gap shown by the next numbered packet, or 15 s of
// silence, closes the socket and resumes on a new one (`handleSocketLoss`, then `trySoftReconnect`).
bool XConnection::asksForLostPackets() {
    const bool awaited = isAnswerAwaited && isAnswerAwaited();
    if (_tryToReconnect || !_socketOpen || !_authorized || _askedForLostPackets || !awaited ||
        !isSilentFor(kLostPacketSilenceSeconds) || isSilentFor(TCP_CLIENT_RECONNECT_TIMEOUT))
        return false;
    logInfo(format(" Nothing since packet {0} while an answer is awaited: asking for what was lost", _lastMessageID));
    _askedForLostPackets = true;
    _resumingLiveSocket = true;
    restore();
    return true;
}

// A suspended client sends no keep-alives, so the server had nothing to answer meanwhile.
void XConnection::forgiveSilence() {
    if (_lastReceiveTime)
        _lastReceiveTime = _clock->steady();
    if (_lastHeardTime)
        _lastHeardTime = _clock->steady();
}

bool XConnection::isSilentFor(int seconds) const {
    return _lastReceiveTime && _clock->steady() - *_lastReceiveTime > TimeSpan::fromSeconds(seconds);
}

// A server that takes every resume and then says nothing more would otherwise be resumed for ever, each answer to a
// resume counting as a sign of life: the connection is given up by the silence since anything else was heard.
bool XConnection::isUnheardFor(int seconds) const {
    return _lastHeardTime && _clock->steady() - *_lastHeardTime > TimeSpan::fromSeconds(seconds);
}

// Receiving

void XConnection::receive(const std::string& frame) {
    if (!_listening)
        return;
    _lastReceiveTime = _clock->steady();
    if (_heldFault) {
        confirmFault(); // the stream went on after the frame that would not parse
    } else if (frame.size() > kMaxFrameSize) {
        logError(" Fatal error! Faulty packet parsing");
        close(CLOSE_REASON_ERROR);
    } else if (const Ptr<XPacket> packet = tryParse(frame)) {
        logIncoming(frame, packet);
        process(packet);
    } else {
        receiveSeveral(frame);
    }
}

void XConnection::receiveSeveral(std::string_view frame) {
    const std::vector<std::string_view> texts = PacketReader::split(frame);
    if (texts.empty()) {
        holdFault(" Fatal error! No packets found");
        return;
    }
    for (const std::string_view text : texts) {
        const Ptr<XPacket> packet = tryParse(text);
        logIncoming(text, packet);
        if (!packet) {
            holdFault(" Fatal error! Faulty packet parsing");
            return;
        }
        process(packet);
        if (!_listening)
            return;
    }
}

Ptr<XPacket> XConnection::tryParse(std::string_view text) {
    _parseError.clear();
    try {
        return _reader.parse(text);
    } catch (const BadPacketNumber& error) {
        _parseError = error.what();
    } catch (const std::exception&) {
        // Not yet a fault: the text may hold several packets.
    }
    return nullptr;
}

// A frame that fails to parse just before the peer closes the socket is taken for a socket lost within a frame, which a
// resume mends, and no fault of the session: the packet is counted as not received, so the resume brings it whole. Only
// a further frame, or the peer's silence, shows a fault. The framed client already drops a tail that lacks its ending
// zero, which no parse could tell from a whole frame; this is the guard for a transport that hands one on.
void XConnection::holdFault(std::string_view error) {
    _heldFault = {_parseError, std::string(error)};
    _faultTask = _scheduler->schedule(kFaultGraceMs, bindWeak(this, [this] {
                                          _faultTask = nullptr;
                                          if (_heldFault)
                                              confirmFault();
                                      }));
}

void XConnection::confirmFault() {
    _scheduler->remove(std::exchange(_faultTask, nullptr));
    const std::array<std::string, 2> lines = *std::exchange(_heldFault, std::nullopt);
    for (const std::string& line : lines) {
        if (!line.empty())
            logError(line);
    }
    close(CLOSE_REASON_ERROR);
}

void XConnection::logIncoming(std::string_view text, const Ptr<XPacket>& packet) {
    const bool compressed = packet && packet->compressed;
    if (compressed)
        logInfo(" IN-DECODED: " + PacketReader::masked(packet->raw));
    // The Base64 of a compressed "ACK" would give the key away just the same.
    const bool hidesKey = compressed && packet->raw.starts_with("ACK");
    if (!hidesKey && !text::contains(text, "POON") && !text::contains(text, "ping"))
        logInfo(format(" IN: {0}", PacketReader::masked(text)));
}

void XConnection::process(const Ptr<XPacket>& packet) {
    if (!packet->raw.starts_with("RSY"))
        _lastHeardTime = _clock->steady();
    if (packet->data.isNull()) {
        processWords(*packet);
        return;
    }
    if (!takeInOrder(packet->number))
        return;
    if (packet->error)
        processFailure(packet);
    else
        onData(packet->data);
}

// A number at or below the last one is a packet that came twice, whose diff would add twice. One that skips ahead
// means packets were lost on the way: the socket is dropped, and the resume that follows asks for them again.
bool XConnection::takeInOrder(int number) {
    if (number <= 0 || number == _lastMessageID + 1) {
        _lastMessageID = std::max(_lastMessageID, number);
        _askedForLostPackets = _askedForLostPackets && number <= 0;
        if (number > 0)
            forgetGap();
        return true;
    }
    if (number <= _lastMessageID) {
        logInfo(format(" Dropped packet {0}, which came before", number));
    } else if (_socketOpen) {
        logError(format(" Packets from {0} to {1} were lost: resuming", _lastMessageID + 1, number - 1));
        noteGap(_lastMessageID + 1);
        closeSocket();
    }
    return false;
}

// The resume itself succeeds whether or not the server still has the packet, so only the packets after it tell.
void XConnection::noteGap(int firstMissing) {
    if (_missingPacket == firstMissing) {
        ++_fruitlessResumes;
    } else {
        _missingPacket = firstMissing;
        _fruitlessResumes = 0;
    }
}

void XConnection::forgetGap() {
    if (std::exchange(_missingPacket, std::nullopt))
        _reconnectPause.reset();
    _fruitlessResumes = 0;
}

void XConnection::processFailure(const Ptr<XPacket>& packet) {
    onError(packet->data);
    _dispatcher->executeEvent(ServerEventsName::PacketError, packet);
    if (packet->fatal)
        close(CLOSE_REASON_ERROR, packet->name != DuplicateFoundError && packet->name != AuthenticationFailedError);
}

void XConnection::processWords(const XPacket& packet) {
    const std::vector<std::string> words = text::split(packet.raw, ' ');
    const std::string& first = words.front();
    const std::string second = words.size() > 1 ? words[1] : "";
    // A break in mid-frame can leave "12>" or "12>H". Counting that as received would lose packet 12 in the resume.
    const bool meaningful = first == "ACK" || first == "RSY" || first == "HI" || first == "POON";
    if (meaningful && !takeInOrder(packet.number))
        return;

    if (first == "ACK")
        acceptLogin(second);
    else if (first == "RSY")
        acceptResume(second);
    else if (first == "HI")
        onPingAnswer();
    else if (first == "Error" || first == "ERR") {
        // The server ends the session for a fault: no close that this side asked for.
        logError(format(" Connection closed! The server answered {0}", first));
        close(CLOSE_REASON_ERROR);
    }
}

void XConnection::acceptLogin(const std::string& reconnectKey) {
    logInfo(" Authentication complete");
    if (!std::exchange(_authorized, true))
        sendBuffered();
    _mayReconnect = true;
    _reconnectKey = reconnectKey;
    _nopTimer->start();
    _ponTimer->start();
    onAuthenticated();
}

void XConnection::acceptResume(const std::string& firstWanted) {
    logInfo(" RECONNECTED");
    const std::optional<int> firstId = text::tryParseInt(firstWanted);
    if (!firstId) {
        logError(" Failed to reconnect! Bad packet from server has been received!");
        close(CLOSE_REASON_ERROR);
        return;
    }
    if (!_sendQueue.havePacketsFrom(*firstId)) {
        logError(" BUFFER-OVERFILLED");
        close(CLOSE_REASON_BUFFER_OVERFILLED);
        return;
    }
    _sendQueue.cropPacketsUntil(*firstId);
    logInfo(format(" Resending messages to server from id {0}", *firstId));
    sendBuffered();
    if (std::exchange(_resumingLiveSocket, false) && !_tryToReconnect)
        return; // the socket never went away: nothing was restored

    for (const Ptr<ITimerTask>& timer : {_nopTimer, _ponTimer}) {
        if (!timer->active())
            timer->start();
    }
    _dispatcher->executeEvent(ServerEventsName::ConnectionRestored, _serverType);
    _tryToReconnect = false;
    // Until the missing packet comes, the next failure waits longer than the last.
    if (!_missingPacket)
        _reconnectPause.reset();
    _authorized = true;
    _mayReconnect = true;
    onReconnected();
}

void XConnection::logInfo(std::string_view text) {
    _log->LogFormat(LogTag, "[{0}]{1}", serverTypeName(_serverType), text);
}

void XConnection::logError(std::string_view text) {
    _log->LogErrorFormat(LogTag, "[{0}]{1}", serverTypeName(_serverType), text);
}

} // namespace tw
