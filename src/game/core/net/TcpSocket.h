// One TCP connection whose every wait can be interrupted from another thread. Failures throw `SocketError`;
// writing to a closed peer never raises SIGPIPE.
#pragma once

#include "game/core/net/FileDescriptor.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw {

class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Wakes a thread that waits on a socket. It stays raised until cleared.
class WakeSignal {
public:
    WakeSignal();

    void raise();
    void clear();
    int descriptor() const { return _readEnd.get(); }

private:
    FileDescriptor _readEnd;
    FileDescriptor _writeEnd;
};

class TcpSocket {
public:
    /// Connects over IPv4, else over IPv6; the error names both failures. Raising `abort` gives the attempt up, and so
    /// does the end of `timeoutMs` (0: no limit but the system's), counted once for both families and every address.
    /// Name resolution is not counted: it keeps the resolver's own limits.
    static TcpSocket connect(const std::string& host, int port, const WakeSignal& abort, int timeoutMs = 0);

    /// Blocks until there is something to read (the end of the stream included) or `wake` is raised.
    void waitForInput(const WakeSignal& wake) const;
    bool hasInput() const;

    /// The number of bytes read: 0 at the end of the stream, nothing when none have arrived yet.
    std::optional<size_t> read(std::span<char> buffer);
    /// Writes everything. Fails when the peer takes nothing for `timeoutMs` (0: no limit) or `abort` is raised.
    void write(std::string_view bytes, int timeoutMs, const WakeSignal& abort);

private:
    explicit TcpSocket(FileDescriptor socket) : _socket(std::move(socket)) {}

    FileDescriptor _socket;
};

} // namespace tw
