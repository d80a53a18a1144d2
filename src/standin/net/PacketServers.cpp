/*
 * Drives the three packet servers from one background thread, which holds the back end's lock
 * except while it sleeps in poll(). A caller that holds the lock can run the same step itself
 * through settle(). An eventfd ends the thread's sleep when sockets change or the object is
 * destroyed.
 */
#include "standin/net/PacketServers.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tw::standin {
namespace {

/// How late a job or a delayed answer can be while the clock follows the system's.
constexpr int kClockCheckMilliseconds = 250;

} // namespace

// The thread starts at once and uses the other members, so _thread must stay the last one
// declared.
PacketServers::PacketServers(Backend& backend)
    : _backend(backend),
      _servers{{{backend, Service::Game}, {backend, Service::Chat}, {backend, Service::UserInfo}}},
      _wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      _thread(&PacketServers::loop, this) {}

PacketServers::~PacketServers() {
    {
        // The lock is released before join(), because the thread must take it again to see the
        // flag.
        const auto lock = _backend.lock();
        _isStopping = true;
    }
    eventfd_write(_wakeUp, 1);
    _thread.join();
    close(_wakeUp);
}

void PacketServers::settle() {
    step();
    eventfd_write(_wakeUp, 1); // the thread may be waiting on sockets that have just changed
}

bool PacketServers::hasWork() const {
    std::vector<pollfd> sockets = waits();
    return poll(sockets.data(), sockets.size(), 0) > 0 ||
           std::any_of(_servers.begin(), _servers.end(), std::mem_fn(&PacketServer::hasUnsentBytes));
}

void PacketServers::step() {
    for (PacketServer& server : _servers)
        server.receive();
    // Packets go out between reading and flushing, so those that the requests just read made due
    // leave in the same step.
    for (const Outgoing& outgoing : _backend.takeDuePackets()) {
        if (outgoing.isMisdirected)
            of(outgoing.service).sendAsItBreaks(outgoing.userId, outgoing.packet);
        else if (outgoing.isWithheld)
            of(outgoing.service).withholdPacket(outgoing.userId);
        else
            of(outgoing.service).sendJson(outgoing.userId, outgoing.packet);
    }
    for (PacketServer& server : _servers)
        server.flush();
}

std::vector<pollfd> PacketServers::waits() const {
    std::vector<pollfd> sockets;
    for (const PacketServer& server : _servers)
        server.addWaits(sockets);
    return sockets;
}

void PacketServers::loop() {
    auto lock = _backend.lock();
    while (!_isStopping) {
        step();
        std::vector<pollfd> sockets = waits();
        sockets.push_back({_wakeUp, POLLIN, 0});
        lock.unlock();
        poll(sockets.data(), sockets.size(), kClockCheckMilliseconds);
        // Resets the wake-up count, however many writes it holds. The descriptor is non-blocking,
        // so this returns at once when something else ended the poll.
        eventfd_t ignored = 0;
        eventfd_read(_wakeUp, &ignored);
        lock.lock();
    }
}

} // namespace tw::standin
