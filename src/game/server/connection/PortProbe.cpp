#include "game/server/connection/PortProbe.h"

#include "game/core/net/TcpSocket.h"

#include <algorithm>

namespace tw {

bool checkPort(const std::string& host, int port, std::chrono::milliseconds limit) {
    try {
        // At least a millisecond: no limit at all is what the probe must never have.
        TcpSocket::connect(host, port, WakeSignal(), static_cast<int>(std::max<int64_t>(limit.count(), 1)));
        return true;
    } catch (const SocketError&) {
        return false;
    }
}

} // namespace tw
