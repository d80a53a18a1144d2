/*
 * Runs the background reminders against a started game and checks what ends up in the local alarm
 * service. A test feeds in server state as JSON diffs, then picks a local hour and fires the
 * suspend handler, which builds the schedule from that state, the clock and the night setting. The
 * alarms are then found by their localized text and compared by delay. State has to be in place
 * before the suspend, because later changes show only after another one.
 */
#include "base/Fields.h"
#include "base/Format.h"
#include "engine/device/services/LocalServices.h"
#include "game/clan/IClanModel.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IGameModel.h"
#include "game/data/settings/IGameSettings.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/notifications/reminders/GameNotifications.h"
#include "game/server/IServerTime.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kHour = 3600;

/// The record of the first start on the last Sunday, as the reminders keep it.
struct SundayEntry : Record {
    // Unix time in seconds.
    std::int64_t lastSundayEntry = 0;
    TW_RECORD(SundayEntry);
};
TW_FIELDS(SundayEntry, lastSundayEntry);

class Reminders : public ScreenTest {
protected:
    /// Hours until each reminder with that text.
    List<double> hoursUntil(const char* key) const {
        // Alarms are told apart by their text alone, so two keys with the same text would be
        // counted together.
        const std::string text = service<ILocalization>()->localizedOrKey(key);
        // Delays are in milliseconds; rounding to a tenth of an hour hides the seconds a test
        // takes, so 17998000 gives 5 rather than 4.9994.
        return service<IAlarmService>()
            .as<LocalAlarmService>()
            ->alarms()
            .filter([&](const auto& alarm) { return alarm.ticker == text; })
            .map([](const auto& alarm) { return std::round(alarm.timeDelay / 1000.0 / kHour * 10) / 10; });
    }

    void suspendAt(double localHour, bool nightPushes) {
        // Shifts the zone and leaves the UTC instant alone: at 15:00 UTC, hour 12 gives an offset
        // of -3 hours. Server timestamps therefore stay equally far away whatever the local hour.
        clock()->setUtcOffset(TimeSpan::fromHours(localHour) - clock()->utcNow().timeOfDay());
        service<IGameSettings>()->settings()->nightPushEnabled = nightPushes;
        GameNotificationsInitializer::init();
        GameNotificationsInitializer::onApplicationSuspendHandler();
    }

    void receive(const std::string& diff) {
        standin().push("update", standin::Json::parse(diff));
        settle();
    }

    std::int64_t now() const { return service<IServerTime>()->nowTimestamp(); }

    /// Seconds until each reminder with that text.
    List<std::int64_t> secondsUntil(const char* key) const {
        // Whole seconds, because the weekly test must see a difference of 30 seconds that tenths
        // of an hour would swallow.
        const std::string text = service<ILocalization>()->localizedOrKey(key);
        return service<IAlarmService>()
            .as<LocalAlarmService>()
            ->alarms()
            .filter([&](const auto& alarm) { return alarm.ticker == text; })
            .map([](const auto& alarm) { return alarm.timeDelay / 1000; });
    }
};

TEST_F(Reminders, ExistOnlyInTheBackgroundAndSpareTheNight) {
    startGame();
    // Only the task that ends first, in 5 hours, is expected to give a reminder.
    receive(format(
        R"({{"=hero_tasks.active": {{"a": {{"status": "run", "ending_at": {0}}}, "b": {{"status": "run", "ending_at": {1}}}}}}})",
        now() + 9 * kHour, now() + 5 * kHour));

    suspendAt(12, false);
    EXPECT_THAT(hoursUntil("push/task_comleted"), ElementsAre(5));
    EXPECT_THAT(hoursUntil("push/not_play"), ElementsAre(72, 168));
    // Five hours after 22:00 is 03:00, in the night. No resume comes between, so the empty list
    // also shows that a new suspend replaces the earlier alarms.
    suspendAt(22, false);
    EXPECT_THAT(hoursUntil("push/task_comleted"), IsEmpty());
    suspendAt(22, true);
    EXPECT_THAT(hoursUntil("push/task_comleted"), ElementsAre(5));

    GameNotificationsInitializer::onApplicationResumeHandler();
    EXPECT_THAT(service<IAlarmService>()->GetActiveNotifications(), IsEmpty());
}

TEST_F(Reminders, TheClanSalaryComesAtTheSameMomentInEveryZone) {
    startGame();
    service<IClanModel>();
    receive(R"({"clan_data": {}})");
    suspendAt(9, true);
    const List<double> hours = hoursUntil("push/clan_salary_available");
    // Without this, two empty lists would compare equal below.
    ASSERT_EQ(hours.count(), 1);
    suspendAt(20, true);
    EXPECT_EQ(hoursUntil("push/clan_salary_available"), hours);
}

TEST_F(Reminders, AnUnknownTournamentDoesNotCostTheOthersTheirs) {
    startGame();
    const std::string known = service<ISimpleLibrary<TournamentTemplate>>()->keys().front();
    receive(
        format(R"({{"=tournaments.active": {{"lost": {{"start": {0}}}, "{1}": {{"start": {0}}}}}}})", now(), known));
    suspendAt(12, true);
    expectError("lost");
    EXPECT_EQ(hoursUntil("push/tournament_end").count(), 1);
    EXPECT_EQ(hoursUntil("push/pre_tournament_end_60").count(), 1);
}

/// The night runs from just after midnight to just before seven; only the subscription's reminder moves out of it.
TEST_F(Reminders, TheNightIsOpenAtBothEndsAndOnlyTheSubscriptionMovesOutOfIt) {
    startGame();
    receive(
        format(R"({{"subscriptions.active.s1": {{"status": "active", "expired_at": {0}}}}})", now() + 30 * 24 * kHour));
    // Come-back reminders fall 72 and 168 hours on, at the same local hour: both are lost at 3 and
    // kept at 0 and 7. The subscription's 48 hours become 60 at 3, which moves it to 15:00.
    struct Case {
        double localHour;
        std::size_t comeBack;
        List<double> subscription;
    };
    // At midnight the subscription's reminder, a minute after its moment, falls into the night and is dropped.
    for (const Case& each : {Case{0, 2, {}}, Case{3, 0, {60}}, Case{7, 2, {48}}, Case{2.5, 0, {60}}}) {
        SCOPED_TRACE(each.localHour);
        suspendAt(each.localHour, false);
        EXPECT_EQ(hoursUntil("push/not_play").size(), each.comeBack);
        EXPECT_EQ(hoursUntil("push/subscription_profits"), each.subscription);
    }
    suspendAt(3, true);
    EXPECT_EQ(hoursUntil("push/not_play").size(), 2u) << "night pushes allowed";
    EXPECT_THAT(hoursUntil("push/subscription_profits"), ElementsAre(48));
}

/// The weekly reminder comes on the coming Sunday (a week on, on a Sunday) at the hour of the player's Sunday start,
/// never before the night ends, or at noon while no Sunday start is known.
TEST_F(Reminders, TheWeeklyComesOnSundayAtTheHourThePlayerUsuallyStarts) {
    startGame();
    suspendAt(12, false);
    const DateTime now = service<IPlatformTime>()->now();
    // Counted from noon to noon: a Wednesday gives 4 days, 345600 seconds.
    const std::int64_t toSunday = (7 - static_cast<int>(now.dayOfWeek())) * 24 * kHour;
    ASSERT_EQ(now.dayOfWeek() == DayOfWeek::Sunday, false) << "the case without a Sunday start needs another day";
    EXPECT_THAT(secondsUntil("push/confrontation_sunday"), ElementsAre(toSunday)) << "no Sunday start known";

    struct Case {
        TimeSpan start;
        TimeSpan pushed;
    };
    for (const Case& each :
         {Case{TimeSpan(6, 10, 0), TimeSpan(7, 0, 0)}, Case{TimeSpan(21, 45, 30), TimeSpan(21, 45, 0)},
          Case{TimeSpan(7, 0, 0), TimeSpan(7, 0, 0)}}) {
        SCOPED_TRACE(each.start.totalMinutes());
        const auto entry = make<SundayEntry>();
        // Dated yesterday whatever the weekday; the expected delay depends only on the time of
        // day.
        entry->lastSundayEntry = (now.date().addDays(-1) + each.start).unixSeconds();
        service<IGameModel>()->localSave(entry, "weekly_sunday_entry.json");
        suspendAt(12, false);
        // Distance from the noon default: 06:10 is raised to 07:00 and gives -18000, while
        // 21:45:30 loses its seconds and gives 35100.
        const std::int64_t offset = static_cast<std::int64_t>((each.pushed - TimeSpan(12, 0, 0)).totalSeconds());
        EXPECT_THAT(secondsUntil("push/confrontation_sunday"), ElementsAre(toSunday + offset));
    }
}

} // namespace
} // namespace tw
