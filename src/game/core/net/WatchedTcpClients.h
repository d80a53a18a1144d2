// For whatever runs the game a frame at a time and must know when its connections have nothing in flight: a test, or
// a bench that counts a start.
#pragma once

#include "base/List.h"
#include "base/Weak.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/net/INetworkClient.h"

namespace tw {

class TcpClientZE;

/// Makes the game's TCP clients, as the factory that the game registers does, and remembers them.
class WatchedTcpClients : public ISmartFactory<INetworkClient> {
public:
    Ptr<INetworkClient> create() override;

    /// True when none of the clients that still exist has anything to write, or anything read that it has not posted.
    bool areIdle() const;

private:
    List<Weak<TcpClientZE>> _clients;
};

} // namespace tw
