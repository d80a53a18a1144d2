/*
 * Speaks a protocol of zero-terminated frames over TCP and ties each connection to a player's
 * session. receive() splits incoming bytes into frames; a login or resume names the player, and
 * numbered packets are then answered here or passed to the back end. Outgoing frames gather in the
 * connection's unsent text until flush() writes them and drops closed connections. Packet numbers
 * and the resend queue belong to the session, so they outlive a socket.
 */
#include "standin/net/PacketServer.h"

#include "standin/support/Codec.h"

#include <poll.h>

namespace tw::standin {
namespace {

// Bounds two queues: the frames a session keeps for a resume, and the packets a connection holds
// before its login.
constexpr std::size_t kResendBufferSize = 400;
constexpr std::size_t kMaxFrameSize = 1 << 20;
constexpr std::size_t kCompressFrom = 4096;

std::string failure(const char* type) {
    return toText({{"name", "FAIL"}, {"type", type}});
}

} // namespace

// Port 0 lets the system choose, and _port keeps the number so that setDown() can open the same
// one again. It is read from _listener, which must therefore stay declared before it.
PacketServer::PacketServer(Backend& backend, Service service)
    : _backend(backend), _service(service), _listener(Socket::listenOn(0)), _port(_listener.port()) {}

bool PacketServer::isConnected() const {
    return std::any_of(_connections.begin(), _connections.end(), [](const Connection& connection) {
        return connection.socket.isOpen() && !connection.userId.empty();
    });
}

void PacketServer::receive() {
    // New connections are taken even while stalled; only reading and writing stop.
    for (Socket peer = _listener.accept(); peer.isOpen(); peer = _listener.accept())
        _connections.emplace_back().socket = std::move(peer);
    if (_isStalled)
        return;
    for (Connection& connection : _connections) {
        while (connection.socket.isOpen() && !connection.closesWhenSent &&
               connection.socket.receive(connection.received))
            readFrames(connection);
    }
}

void PacketServer::flush() {
    for (Connection& connection : _connections) {
        while (!_isStalled && connection.socket.isOpen() && !connection.unsent.empty()) {
            const std::size_t size = _writesByteByByte ? 1 : connection.unsent.size();
            const std::size_t sent = connection.socket.send({connection.unsent.data(), size});
            if (sent == 0)
                break;
            connection.unsent.erase(0, sent);
        }
        // A marked connection closes only once the system has taken its last bytes, so a refusal
        // is not lost with the close.
        if (connection.closesWhenSent && connection.unsent.empty())
            connection.socket.close();
    }
    _connections.remove_if([](const Connection& connection) { return !connection.socket.isOpen(); });
}

bool PacketServer::hasUnsentBytes() const {
    return !_isStalled && std::any_of(_connections.begin(), _connections.end(),
                                      [](const Connection& connection) { return !connection.unsent.empty(); });
}

void PacketServer::addWaits(std::vector<pollfd>& waits) const {
    // After setDown(true) the descriptor is -1, which poll() ignores.
    waits.push_back({_listener.descriptor(), POLLIN, 0});
    if (_isStalled)
        return;
    for (const Connection& connection : _connections) {
        // Ask only for events that receive() or flush() will act on. A socket with nothing to
        // write is usually writable, so a needless POLLOUT would make poll() return at once, again
        // and again.
        const int events = (connection.closesWhenSent ? 0 : POLLIN) | (connection.unsent.empty() ? 0 : POLLOUT);
        waits.push_back({connection.socket.descriptor(), static_cast<short>(events), 0});
    }
}

void PacketServer::sendPacket(const std::string& userId, const std::string& body) {
    // The packet is numbered and kept before a connection is looked for, so one sent while the
    // player is away or the server is muted can still come with a resume.
    const std::string* frame = keep(userId, body);
    Connection* connection = frame && !_isMuted ? connectionOf(userId) : nullptr;
    if (connection)
        sendFrame(*connection, *frame);
}

void PacketServer::withholdPacket(const std::string& userId) {
    keep(userId, {});
}

const std::string* PacketServer::keep(const std::string& userId, const std::string& body) {
    const auto found = _sessions.find(userId);
    if (found == _sessions.end())
        return nullptr;
    Session& session = found->second;
    ++session.lastSent;
    // A withheld packet still uses up a number and a place, which keeps queue positions in step
    // with the numbers. With lastSent at 2, "POON" is kept as "3>POON".
    session.sentFrames.push_back(body.empty() ? std::string() : std::to_string(session.lastSent) + '>' + body);
    if (session.sentFrames.size() > kResendBufferSize)
        session.sentFrames.pop_front();
    return &session.sentFrames.back();
}

void PacketServer::sendJson(const std::string& userId, const Json& packet) {
    const std::string text = toText(packet);
    // Text of 4096 bytes or more goes out as 'D' and base64. Raw zlib output could contain a zero
    // byte, which would end the frame early.
    sendPacket(userId, text.size() < kCompressFrom ? text : 'D' + toBase64(deflateZlib(text)));
}

void PacketServer::sendFrameToAll(const std::string& text) {
    for (Connection& connection : _connections)
        sendFrame(connection, text);
}

void PacketServer::sendAsItBreaks(const std::string& userId, const Json& packet) {
    if (Connection* connection = connectionOf(userId))
        sendFrame(*connection, toText(packet));
    cut();
}

// Queued bytes are dropped with the connections, but the sessions stay, so players can resume.
void PacketServer::cut() {
    _connections.clear();
}

void PacketServer::setDown(bool down) {
    if (down) {
        _listener.close();
        cut();
    } else if (!_listener.isOpen()) {
        _listener = Socket::listenOn(_port);
    }
}

// Only the keys change: a later resume finds no session, while connected players go on, as
// handlePacket() still needs their entries.
void PacketServer::forgetSessions() {
    for (auto& [userId, session] : _sessions)
        session.reconnectKey = randomSecret();
}

void PacketServer::readFrames(Connection& connection) {
    for (std::size_t end = 0; (end = connection.received.find('\0')) != std::string::npos;) {
        if (connection.closesWhenSent)
            return;
        // The frame is neither counted nor run, so lastReceived does not move past it.
        if (takeDueCut(Direction::FromClient)) {
            connection.closesWhenSent = true;
            return;
        }
        const std::string frame = connection.received.substr(0, end);
        connection.received.erase(0, end + 1);
        countFrame(Direction::FromClient, frame);
        handleFrame(connection, frame);
    }
    // Only an unfinished frame is left here. The limit stops a client that sends no zero byte from
    // growing the buffer without end.
    if (connection.received.size() > kMaxFrameSize)
        reject(connection, "ERR frame too large");
}

void PacketServer::handleFrame(Connection& connection, const std::string& frame) {
    if (frame.starts_with("SYN QUE "))
        logIn(connection, split(frame, ' '));
    else if (frame.starts_with("RSY "))
        resume(connection, split(frame, ' '));
    else if (!connection.userId.empty())
        handlePacket(connection, frame);
    else if (connection.early.size() < kResendBufferSize)
        connection.early.push_back(frame);
}

/// "SYN QUE <backend id> <token> <extra>"
void PacketServer::logIn(Connection& connection, const std::vector<std::string>& words) {
    Account* account = words.size() == 5 ? _backend.accounts().byToken(words[3]) : nullptr;
    if (!account || words[2] != nameOf(_service))
        return reject(connection, failure("@authentication_failed"));

    Session& session = _sessions[account->userId];
    // The notice must be queued before the mark, as sendFrame() ignores a marked connection. The
    // old extra must be compared before the session is reset below.
    if (Connection* old = connectionOf(account->userId); old && old != &connection) {
        // The extra names the client's process: the same one is only starting over, another one takes the seat.
        if (session.loginExtra != words[4])
            sendFrame(*old, failure("@duplicate_found"));
        old->closesWhenSent = true;
    }
    // Numbering starts again in both directions. This and the ACK come before loggedIn(), so that
    // packets it sends count from 1 and follow the ACK.
    session = {};
    session.reconnectKey = randomSecret();
    session.loginExtra = words[4];
    connection.userId = account->userId;
    sendFrame(connection, "ACK " + session.reconnectKey);
    _backend.loggedIn(*account, _service);
    for (const std::string& frame : std::exchange(connection.early, {}))
        handlePacket(connection, frame);
}

/// "RSY <reconnect key> <last packet that the client received>"
void PacketServer::resume(Connection& connection, const std::vector<std::string>& words) {
    const auto found = std::find_if(_sessions.begin(), _sessions.end(),
                                    [&](const auto& entry) { return entry.second.reconnectKey == words[1]; });
    const auto received = parseInteger(words.back());
    if (found == _sessions.end() || !received || *received < 0)
        return reject(connection, "ERR unknown session");
    const auto& [userId, session] = *found;
    // With lastSent at 10 and 7 received, 3 frames are missed: 8, 9 and 10, the last three of the
    // queue. A negative count means the client claims packets never sent; one above the queue's
    // size means that some are gone.
    const std::int64_t missed = session.lastSent - *received;
    if (missed < 0 || missed > std::ssize(session.sentFrames))
        return reject(connection, "ERR cannot resume");

    // Closed at once, as the numbered packets it still held are in the session's queue. The list
    // entry stays until flush(), so a loop over the connections is not disturbed.
    if (Connection* old = connectionOf(userId); old && old != &connection)
        old->socket.close();
    connection.userId = userId;
    connection.isResumed = true;
    connection.early.clear(); // they come again with the client's resend
    sendFrame(connection, "RSY " + std::to_string(session.lastReceived + 1));
    for (auto frame = session.sentFrames.end() - missed; frame != session.sentFrames.end(); ++frame) {
        if (!frame->empty() && !_isMuted)
            sendFrame(connection, *frame);
    }
}

void PacketServer::handlePacket(Connection& connection, const std::string& frame) {
    const std::size_t mark = frame.find('>');
    const auto number = parseInteger(std::string_view(frame).substr(0, mark));
    if (!number || mark == std::string::npos)
        return reject(connection, "ERR bad packet");

    // Relies on logIn() and resume() setting userId only where a session exists, and on sessions
    // never being removed.
    Session& session = _sessions.at(connection.userId);
    // With lastReceived at 5, packet 5 is a repeat and 6 is run. Packet 8 is dropped on a resumed
    // connection, but on one that logged in it is run and moves lastReceived to 8.
    const bool isRepeat = *number <= session.lastReceived;
    // After a resume a new packet can overtake the resend, which will bring it again in its proper place.
    const bool isAhead = connection.isResumed && *number > session.lastReceived + 1;
    if (isRepeat || isAhead)
        return;
    session.lastReceived = *number;
    handleBody(connection.userId, std::string_view(frame).substr(mark + 1));
}

void PacketServer::handleBody(const std::string& userId, std::string_view body) {
    if (body == "NOOP")
        return sendPacket(userId, "POON");
    if (body == "HELO")
        return sendPacket(userId, "HI");
    for (const std::string_view prefix : {"PAS JSN ", "ALL "}) {
        if (!body.starts_with(prefix))
            continue;
        // Bad text gives a discarded value instead of an exception. That is no object, so it ends
        // in the refusal below.
        const Json request = Json::parse(body.substr(prefix.size()), nullptr, false);
        if (request.is_object())
            return _backend.serve(*_backend.accounts().byUserOrDevice(userId), _service, request);
    }
    sendPacket(userId, failure("bad_request"));
}

void PacketServer::sendFrame(Connection& connection, const std::string& text) {
    if (connection.closesWhenSent)
        return;
    // A cut either swallows the frame or lets its first bytes out without the closing zero byte:
    // with bytes at 3, "3>POON" leaves as "3>P". Neither case is counted.
    if (const auto cut = takeDueCut(Direction::ToClient)) {
        if (cut->losesFrameOnly)
            return;
        connection.unsent += text.substr(0, cut->bytes);
        connection.closesWhenSent = true;
        return;
    }
    countFrame(Direction::ToClient, text);
    connection.unsent += text;
    connection.unsent += '\0';
}

void PacketServer::reject(Connection& connection, const std::string& text) {
    sendFrame(connection, text);
    connection.closesWhenSent = true;
}

std::optional<PacketServer::Cut> PacketServer::takeDueCut(Direction direction) {
    // Only the front cut counts down, and only on frames of its direction, over all connections
    // together. With framesBefore at 2, two frames pass and the third is hit; the next cut starts
    // counting after that.
    if (_cuts.empty() || _cuts.front().direction != direction || _cuts.front().framesBefore-- > 0)
        return std::nullopt;
    const Cut cut = _cuts.front();
    _cuts.pop_front();
    return cut;
}

void PacketServer::countFrame(Direction direction, const std::string& text) {
    ++_frameCounts[static_cast<int>(direction)];
    _backend.record(TrafficEntry{_service, direction, text});
}

PacketServer::Connection* PacketServer::connectionOf(const std::string& userId) {
    for (Connection& connection : _connections) {
        // Skipping marked connections lets a second login be found while the old connection, with
        // the same userId, is still closing.
        if (connection.userId == userId && connection.socket.isOpen() && !connection.closesWhenSent)
            return &connection;
    }
    return nullptr;
}

} // namespace tw::standin
