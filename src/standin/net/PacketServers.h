#pragma once

#include "standin/net/PacketServer.h"

#include <thread>

namespace tw::standin {

/// The game, chat and user-info servers, and the one thread that waits on all their sockets.
/// Apart from construction and destruction, every method expects the caller to hold the back end's lock.
class PacketServers {
public:
    explicit PacketServers(Backend& backend);
    ~PacketServers();

    PacketServer& of(Service service) { return _servers.at(static_cast<std::size_t>(service)); }

    /// Does all pending work on the caller's thread, so that it has happened when this returns.
    void settle();
    bool hasWork() const;

private:
    void step();
    std::vector<pollfd> waits() const;
    void loop();

    Backend& _backend;
    std::array<PacketServer, kPacketServices.size()> _servers;
    int _wakeUp;
    bool _isStopping = false;
    std::thread _thread;
};

} // namespace tw::standin
