#pragma once

#include "standin/Backend.h"
#include "standin/net/Socket.h"

#include <list>

struct pollfd;

namespace tw::standin {

/// One of the three servers that speak the packet protocol (docs/protocol.md). It never blocks and has no thread:
/// PacketServers drives it, under the back end's lock.
class PacketServer {
public:
    struct Cut {
        Direction direction = Direction::FromClient;
        int framesBefore = 0;
        std::size_t bytes = 0;
        /// The frame is lost on the way and the socket stays up, as on a lossy link.
        bool losesFrameOnly = false;
    };

    PacketServer(Backend& backend, Service service);

    int port() const { return _port; }
    bool isConnected() const;
    std::size_t frameCount(Direction direction) const { return _frameCounts[static_cast<int>(direction)]; }

    /// Accepts, reads and runs whatever has arrived.
    void receive();
    /// Writes as much as the sockets take, and drops the connections that have ended.
    void flush();
    bool hasUnsentBytes() const;
    void addWaits(std::vector<pollfd>& waits) const;

    /// Numbers the packet and keeps it for a resume. A player without a session misses it.
    void sendPacket(const std::string& userId, const std::string& body);
    void sendJson(const std::string& userId, const Json& packet);
    void sendFrameToAll(const std::string& text);
    /// Takes the next number for a packet that never goes out, on this socket or in a resume.
    void withholdPacket(const std::string& userId);
    /// Writes the packet to the player's socket as that breaks. It is not numbered, and a resume does not bring it.
    void sendAsItBreaks(const std::string& userId, const Json& packet);

    void cut();
    void addCut(Cut cut) { _cuts.push_back(cut); }
    void setStalled(bool stalled) { _isStalled = stalled; }
    void setMuted(bool muted) { _isMuted = muted; }
    void setDown(bool down);
    void setByteByByte(bool enabled) { _writesByteByByte = enabled; }
    void forgetSessions();

private:
    struct Connection {
        Socket socket;
        std::string received;
        std::string unsent;
        /// Empty until the login or the resume.
        std::string userId;
        /// Packets that came before the login: the client does not wait for its connection before it sends.
        std::vector<std::string> early;
        bool isResumed = false;
        bool closesWhenSent = false;
    };

    /// What outlives a socket.
    struct Session {
        std::string reconnectKey;
        std::string loginExtra;
        std::int64_t lastReceived = 0;
        std::int64_t lastSent = 0;
        /// A withheld packet is an empty frame.
        std::deque<std::string> sentFrames;
    };

    void readFrames(Connection& connection);
    void handleFrame(Connection& connection, const std::string& frame);
    void logIn(Connection& connection, const std::vector<std::string>& words);
    void resume(Connection& connection, const std::vector<std::string>& words);
    void handlePacket(Connection& connection, const std::string& frame);
    void handleBody(const std::string& userId, std::string_view body);
    /// Numbers the frame and keeps it for a resume; null for a player without a session.
    const std::string* keep(const std::string& userId, const std::string& body);
    void sendFrame(Connection& connection, const std::string& text);
    void reject(Connection& connection, const std::string& text);
    std::optional<Cut> takeDueCut(Direction direction);
    void countFrame(Direction direction, const std::string& text);
    Connection* connectionOf(const std::string& userId);

    Backend& _backend;
    Service _service;
    Socket _listener;
    int _port;
    std::list<Connection> _connections;
    std::map<std::string, Session> _sessions;
    std::array<std::size_t, 2> _frameCounts{};
    std::deque<Cut> _cuts;
    bool _isStalled = false;
    bool _isMuted = false;
    bool _writesByteByByte = false;
};

} // namespace tw::standin
