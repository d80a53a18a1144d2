/*
 * Wraps a non-blocking TCP socket and a pipe that serves as a wake signal. Every wait polls the
 * two together, so another thread can end it by raising the signal. Connecting tries each address
 * of IPv4 and then of IPv6 under one deadline, and failures leave as `SocketError`.
 */
#include "game/core/net/TcpSocket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw {
namespace {

constexpr int kNoTimeout = -1;
constexpr int kHighestPort = 65535;

[[noreturn]] void fail(int error) {
    throw SocketError(std::generic_category().message(error));
}

// Neither error harms the connection: the socket is not ready yet, or a system signal interrupted
// the call.
bool shouldRetry(int error) {
    return error == EAGAIN || error == EINTR;
}

enum class Wakeup { Socket, Signal, Timeout };

// The socket wins when both are ready. Its errors and hangups count as readiness too, because poll
// reports them unasked; the caller's next socket call then meets them. An interrupted poll starts
// again with the full timeout. The signal stays raised until someone clears it.
Wakeup waitFor(int socket, short events, const WakeSignal& signal, int timeoutMs) {
    std::array<pollfd, 2> watched{{{socket, events, 0}, {signal.descriptor(), POLLIN, 0}}};
    while (::poll(watched.data(), watched.size(), timeoutMs) < 0) {
        if (errno != EINTR)
            fail(errno);
    }
    if (watched[0].revents != 0)
        return Wakeup::Socket;
    return watched[1].revents != 0 ? Wakeup::Signal : Wakeup::Timeout;
}

void waitUntilWritable(int socket, const WakeSignal& abort, int timeoutMs) {
    const Wakeup wakeup = waitFor(socket, POLLOUT, abort, timeoutMs);
    if (wakeup != Wakeup::Socket)
        fail(wakeup == Wakeup::Signal ? ECANCELED : ETIMEDOUT);
}

using Clock = std::chrono::steady_clock;

/// The end of a connection attempt, shared by every address and family it tries; none for an attempt without a limit.
using Deadline = std::optional<Clock::time_point>;

// Rounds up, so 0.4 ms left gives 1 and the wait does not end early. A deadline already past gives
// 0, because poll would take a negative number as no limit.
int remainingMs(const Deadline& deadline) {
    if (!deadline)
        return kNoTimeout;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

FileDescriptor connectTo(const addrinfo& address, const WakeSignal& abort, const Deadline& deadline) {
    FileDescriptor socket(::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP));
    if (!socket)
        fail(errno);
    // A non-blocking connect normally reports EINPROGRESS, and the socket turns writable once the
    // attempt is decided.
    if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        fail(errno);
    waitUntilWritable(socket.get(), abort, remainingMs(deadline));
    // A failed attempt makes the socket writable as well, so only SO_ERROR tells whether it is
    // connected.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        fail(errno);
    if (error != 0)
        fail(error);
    // Lets small frames leave at once instead of being held back to be merged. The connection
    // works without it, so the result is ignored.
    const int enabled = 1;
    ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
    return socket;
}

FileDescriptor connectOver(int family, const std::string& host, int port, const WakeSignal& abort,
                           const Deadline& deadline) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found))
        throw SocketError(::gai_strerror(error));
    // Frees the list on return and on a throw alike.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    // A successful lookup gives at least one address. A failure moves on to the next one, and that
    // of the last is passed to the caller.
    for (const addrinfo* address = found;; address = address->ai_next) {
        try {
            return connectTo(*address, abort, deadline);
        } catch (const SocketError&) {
            if (!address->ai_next)
                throw;
        }
    }
}

} // namespace

// Both ends are non-blocking: `raise` must not hang on a full pipe, and `clear` relies on a
// failing read to see that it is empty.
WakeSignal::WakeSignal() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_NONBLOCK | O_CLOEXEC) != 0)
        fail(errno);
    _readEnd = FileDescriptor(ends[0]);
    _writeEnd = FileDescriptor(ends[1]);
}

void WakeSignal::raise() {
    // A full pipe is as raised as it gets.
    [[maybe_unused]] const ssize_t written = ::write(_writeEnd.get(), "!", 1);
}

// Drains the pipe, so any number of raises before this count as one.
void WakeSignal::clear() {
    std::array<char, 64> discarded{};
    while (::read(_readEnd.get(), discarded.data(), discarded.size()) > 0) {
    }
}

TcpSocket TcpSocket::connect(const std::string& host, int port, const WakeSignal& abort, int timeoutMs) {
    if (port < 0 || port > kHighestPort)
        throw SocketError("Invalid port " + std::to_string(port));
    // One deadline covers both families: with 5000 ms, an IPv4 attempt that fails after 3000
    // leaves IPv6 2000.
    const Deadline deadline =
        timeoutMs > 0 ? Deadline(Clock::now() + std::chrono::milliseconds(timeoutMs)) : std::nullopt;
    try {
        return TcpSocket(connectOver(AF_INET, host, port, abort, deadline));
    } catch (const SocketError& first) {
        try {
            return TcpSocket(connectOver(AF_INET6, host, port, abort, deadline));
        } catch (const SocketError& second) {
            throw SocketError(std::string("AddressFamily.InterNetwork failed with ") + first.what() +
                              "\n\nAddressFamily.InterNetworkV6 failed with " + second.what());
        }
    }
}

void TcpSocket::waitForInput(const WakeSignal& wake) const {
    waitFor(_socket.get(), POLLIN, wake, kNoTimeout);
}

// A timeout of 0 makes poll only look. A connection closed by the peer also counts as input, since
// a read would return at once.
bool TcpSocket::hasInput() const {
    pollfd watched{_socket.get(), POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

// Gives 0 when the peer has closed, for a buffer that is not empty, and nothing when no bytes are
// there yet.
std::optional<size_t> TcpSocket::read(std::span<char> buffer) {
    const ssize_t count = ::recv(_socket.get(), buffer.data(), buffer.size(), 0);
    if (count >= 0)
        return static_cast<size_t>(count);
    if (!shouldRetry(errno))
        fail(errno);
    return std::nullopt;
}

// The kernel may take only a part: if 4 of 10 bytes go, the loop continues with the other 6. The
// timeout limits each wait for room, not the whole write, and 0 or less means no limit.
// MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
// would by default end the process.
void TcpSocket::write(std::string_view bytes, int timeoutMs, const WakeSignal& abort) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(_socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (shouldRetry(errno))
            waitUntilWritable(_socket.get(), abort, timeoutMs > 0 ? timeoutMs : kNoTimeout);
        else
            fail(errno);
    }
}

} // namespace tw
