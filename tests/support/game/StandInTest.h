#pragma once

#include "game/core/net/WatchedTcpClients.h"
#include "standin/StandIn.h"
#include "support/game/GameTest.h"

namespace tw {

/// `GameTest` with the real server connection, over loopback to a stand-in of its own. The client's settings point at
/// it and trust its certificate. The stand-in's clock follows the virtual one, which stands still while bytes are in
/// flight; what a fault holds back does not count.
class StandInTest : public GameTest {
public:
    standin::StandIn& standin() { return _standin; }

    /// The web login and the connection of all three servers, without the rest of start-up: nothing is downloaded.
    void logIn();

protected:
    explicit StandInTest(standin::Options standinOptions = {}, GameTestOptions options = {});
    ~StandInTest() override;

    void restartClient() override;
    void waitForNetwork() override;

private:
    void pointAtStandIn();
    bool isNetworkQuiet();

    standin::StandIn _standin;
    Ptr<WatchedTcpClients> _sockets;
    int64_t _secondsPassedOn = 0;
};

} // namespace tw
