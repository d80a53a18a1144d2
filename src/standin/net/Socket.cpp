/*
 * Wraps one non-blocking TCP descriptor that has a single owner; -1 means not open. Reading and
 * writing never wait: a call that would block reports nothing done and leaves the socket open,
 * while a real failure closes it. Callers therefore check isOpen() to tell the two apart.
 */
#include "standin/net/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

namespace tw::standin {
namespace {

constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr std::size_t kReadSize = 16 * 1024;

void enable(int descriptor, int level, int option) {
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

// Must be called right after the failed call, before anything else can change errno.
bool mustRetry() {
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

void allowRebinding(int descriptor) {
    enable(descriptor, SOL_SOCKET, SO_REUSEADDR);
}

Socket::Socket(Socket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    // The descriptor held so far would leak if it were simply overwritten.
    close();
    _descriptor = std::exchange(other._descriptor, -1);
    return *this;
}

Socket Socket::listenOn(int port) {
    Socket listener(socket(AF_INET, SOCK_STREAM | kFlags, 0));
    allowRebinding(listener._descriptor);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(listener._descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener._descriptor, SOMAXCONN) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen on port " + std::to_string(port));
    return listener;
}

// Asks the system, which is how the port chosen for a request of 0 becomes known.
int Socket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Socket Socket::accept() const {
    Socket peer(isOpen() ? accept4(_descriptor, nullptr, nullptr, kFlags) : -1);
    // Otherwise the system may hold back a small frame until earlier data is acknowledged.
    if (peer.isOpen())
        enable(peer._descriptor, IPPROTO_TCP, TCP_NODELAY);
    return peer;
}

bool Socket::receive(std::string& into) {
    std::array<char, kReadSize> buffer;
    const ssize_t count = recv(_descriptor, buffer.data(), buffer.size(), 0);
    if (count > 0)
        into.append(buffer.data(), static_cast<std::size_t>(count));
    else if (count == 0 || !mustRetry())
        close();
    return count > 0;
}

std::size_t Socket::send(std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by default
    // ends the process.
    const ssize_t count = ::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && !mustRetry())
        close();
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

// May be called repeatedly: the descriptor becomes -1, so the destructor does nothing after an
// explicit close.
void Socket::close() {
    if (!isOpen())
        return;
    // While another thread polls the descriptor, close() alone would not reach the peer.
    shutdown(_descriptor, SHUT_RDWR);
    ::close(std::exchange(_descriptor, -1));
}

} // namespace tw::standin
