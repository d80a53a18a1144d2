// The game against a back end that goes away, and against a device that lets it down.
#include "support/game/Journey.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::HasSubstr;

class FaultJourney : public Journey {
protected:
    static int countOf(const std::string& text, std::string_view part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
            ++count;
        }
        return count;
    }
};

TEST_F(FaultJourney, AVanishedServerIsCalledFewerTimesTheLongerItIsGoneAndTheLogStaysShort) {
    constexpr std::string_view kAttempt = "[Game] Try to socket reconnect!";
    tolerateErrors("] Connection failed!");
    tolerateErrors("Connection error: ");
    tolerateErrors("Can't send data to server");
    tolerateErrors("socket reconnect");
    tolerateErrors("Restarting");
    start();
    const std::string before = logText();
    standin().setDown(standin::Service::Game);

    List<int> attemptsEachSecond;
    int attempts = 0;
    while (!canTap("MessageBoxWindow/okButton") && attemptsEachSecond.count() < 30) {
        runSeconds(1);
        const int total = countOf(logText(), kAttempt);
        attemptsEachSecond.push_back(total - std::exchange(attempts, total));
    }
    ASSERT_TRUE(showsText("The connection was lost."));
    EXPECT_LE(attemptsEachSecond.front(), 4) << testing::PrintToString(attemptsEachSecond);
    for (int second = 5; second < attemptsEachSecond.count(); ++second) {
        EXPECT_LE(attemptsEachSecond[second], 1) << "second " << second;
    }
    const std::string outage = logText().substr(before.size());
    EXPECT_LT(countOf(outage, "\n"), 200) << outage;

    standin().setDown(standin::Service::Game, false);
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return !isInGame(); });
    waitForGame();
}

} // namespace
} // namespace tw
