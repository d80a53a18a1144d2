#include "game/server/IServer.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

/// What the client sends by itself, at start-up and on its timers, must all be answered.
TEST_F(Journey, AVeteranLeftAloneForTenMinutesIsRefusedNothing) {
    startAs("veteran");
    waitForInterface();
    const std::string screen = screenName();
    constexpr int kMinutes = 10;
    for (int minute = 0; minute < kMinutes; ++minute) {
        runSeconds(60);
    }

    for (const standin::Request& refused : standin().refusals()) {
        ADD_FAILURE() << refused.name << " was refused: " << refused.error;
    }
    EXPECT_FALSE(standin().requests("check").empty());
    EXPECT_TRUE(service<IServer>()->isMainServerActive());
    EXPECT_EQ(screenName(), screen);
}

} // namespace
} // namespace tw
