/*
 * Hands out new TCP clients and keeps only weak references to them, so that watching a client does
 * not keep it alive.
 */
#include "game/core/net/WatchedTcpClients.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/net/TcpClientZE.h"

namespace tw {

Ptr<INetworkClient> WatchedTcpClients::create() {
    // Drops the entries of clients that are gone, so that the list does not grow with every client
    // ever made.
    _clients.removeIf([](const Weak<TcpClientZE>& client) { return !client; });
    const auto client = IoCHelper::instantiate<TcpClientZE>();
    _clients.push_back(client);
    return client;
}

bool WatchedTcpClients::areIdle() const {
    return _clients.all([](const Weak<TcpClientZE>& client) { return !client || client->isIdle(); });
}

} // namespace tw
