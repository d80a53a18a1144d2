#include "game/gui/controls/timers/TimerHint.h"
#include "game/gui/core/IGameEffects.h"
#include "game/notifications/messages/RebootHintModel.h"
#include "game/server/IServerTime.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class RestartWarningJourney : public Journey {
protected:
    void waitForScreen(const std::string& name) {
        waitUntil([&] { return screenName() == name && !service<IGameEffects>()->inputBlocked(); });
        waitForInterface();
    }

    static bool countdownShows() {
        const Ref<TimerHint> hint = TimerHint::getInstance();
        return hint && hint->object()->activeInHierarchy();
    }
};

/// The countdown stands in the middle of the screen three times in a run: when it is announced and at the next two
/// changes of screen.
TEST_F(RestartWarningJourney, TheCountdownOfAPlannedRestartShowsThreeTimesOnly) {
    startAs("veteran");
    waitForInterface();
    standin().push("service_update", {{"service_options.reboot_at", service<IServerTime>()->nowTimestamp() + 3600}});
    runFrames(2);
    EXPECT_TRUE(countdownShows()) << "at once, on the screen that is up";
    runSeconds(6);

    List<bool> shown;
    for (int change = 0; change < 4; ++change) {
        if (change % 2 == 0) {
            tap("StatsPanel/backButton");
            waitForScreen("GlobalMapScreen");
        } else {
            tap("SceneObjectLabels/region_1/_iconBackground");
            waitForInterface();
            tap("RegionInfoWindow/_enterRegionButton");
            waitForScreen("sc_region_1");
        }
        shown.push_back(countdownShows());
        runSeconds(6);
    }
    EXPECT_EQ(shown, (List<bool>{true, true, false, false}));
    EXPECT_EQ(service<IRebootHintModel>()->timesShown, 3);
}

/// The stand-in plans the restart as a server would: the time arrives in the document, and is withdrawn at the restart.
TEST_F(RestartWarningJourney, ARestartThatTheServerPlansIsCountedDownUntilItComes) {
    startAs("veteran");
    waitForInterface();
    standin().planRestart(30);
    waitUntil([&] { return countdownShows(); });
    EXPECT_NEAR(static_cast<double>(service<IRebootHintModel>()->secondsTillReboot()), 30, 2);
    EXPECT_EQ(service<IRebootHintModel>()->timesShown, 1);

    runSeconds(31);
    waitUntil([&] { return standin().player("service_options.reboot_at") == 0; });
    EXPECT_LE(service<IRebootHintModel>()->secondsTillReboot(), 0);
}

} // namespace
} // namespace tw
