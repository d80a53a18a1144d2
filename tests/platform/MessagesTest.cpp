#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/timers/TimerHint.h"
#include "game/notifications/messages/DirectMessagePresenter.h"
#include "game/notifications/messages/RebootHintModel.h"
#include "game/server/IServerTime.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

class Messages : public ScreenTest {
protected:
    Ptr<GOPlayer> player() const { return service<IPlayerState>()->state(); }

    // `rewards` is JSON text, such as [["gold", 250]]. The player is edited before the game
    // starts, because the presenter is given the message as the player's state holds it, under the
    // id "m1".
    void open(const char* rewards) {
        const standin::Json message = {{"title", "[EN]Ahoy[/EN][RU]Привет[/RU]"},
                                       {"message", "From the harbour master."},
                                       {"status", "open"},
                                       {"rewards", standin::Json::parse(rewards)}};
        standin().editPlayer({{"=direct_messages", {{"m1", message}}}});
        startGame();
        IoCHelper::instantiate<DirectMessagePresenter>()->show("m1", player()->direct_messages.at("m1"));
        waitForInterface();
    }
};

TEST_F(Messages, ClaimingPaysOnceAndLeavesNothingHeldBack) {
    open(R"([["gold", 250]])");
    EXPECT_TRUE(showsText("Ahoy"));
    // Read before the claim, so that the check measures what claiming adds, whatever the player
    // started with.
    const int before = player()->wealth->gold;
    tap("DirectMessageWindow/claimButton");
    waitForInterface();
    tap("DirectMessageWindow/okButton");
    waitForInterface();

    EXPECT_EQ(player()->wealth->gold, before + 250);
    EXPECT_TRUE(RecompenseHelperInfo::getInfo(service<IRecompenseAccruer>()->totalPending()).isEmpty);
    EXPECT_EQ(topWindowName(), "");
}

TEST_F(Messages, AMessageWithoutRewardsIsReadByClosingIt) {
    open("[]");
    tap("DirectMessageWindow/okButton");
    waitForInterface();
    EXPECT_EQ(player()->direct_messages.at("m1")->status, "viewed");
}

TEST_F(Messages, APlannedRestartIsCountedDownUntilItsTime) {
    startGame();
    standin().push("update", {{"service_options.reboot_at", service<IServerTime>()->nowTimestamp() + 8}});
    runSeconds(3);
    ASSERT_TRUE(TimerHint::getInstance());
    EXPECT_EQ(service<IRebootHintModel>()->timesShown, 1);
    // With the 3 seconds already run this makes 11, past the 8 that were announced.
    runSeconds(8);
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::NoDialogsOpened);
    EXPECT_FALSE(SceneObject::findOfType<TimerHint>());
}

/// The countdown of a planned restart, which shows at once on the screen that is up. The screen does not change after,
/// so the waiter takes no look that would remove it.
class RestartCountdown : public Messages {
protected:
    RestartCountdown() {
        startGame();
        announceRestartIn(kSecondsLeft);
        runSeconds(3);
    }

    void announceRestartIn(int64_t seconds) {
        standin().push("update", {{"service_options.reboot_at", service<IServerTime>()->nowTimestamp() + seconds}});
    }

    static bool shows() {
        // A hint that exists but is inactive counts as gone.
        const Ref<TimerHint> hint = TimerHint::getInstance();
        return hint && hint->object()->activeInHierarchy();
    }

    static constexpr int64_t kSecondsLeft = 8;
};

TEST_F(RestartCountdown, GoesWhenItsTimeIsUp) {
    ASSERT_TRUE(shows());
    runSeconds(kSecondsLeft);
    EXPECT_FALSE(shows());
}

TEST_F(RestartCountdown, GoesWhenTheServerWithdrawsTheRestart) {
    ASSERT_TRUE(shows());
    // Only about 4 of the 8 seconds have passed at the check, so the hint cannot have gone by
    // running out.
    standin().push("update", {{"service_options.reboot_at", 0}});
    runSeconds(1);
    EXPECT_FALSE(shows());
}

} // namespace
} // namespace tw
