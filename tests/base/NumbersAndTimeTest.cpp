#include "base/Clock.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace tw {
namespace {

constexpr std::string_view kServerPattern = "yyyy-MM-dd HH:mm:ss";

TEST(Numbers, RoundsHalvesToEvenAndRefusesWhatIsUndefined) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    EXPECT_EQ(truncateToInt(2147483647.9), INT_MAX);
    EXPECT_THROW(roundToInt(2147483647.5), Error);
    EXPECT_THROW(floorToLong(0x1p63), Error);
    EXPECT_THROW(ceilToInt(std::nan("")), Error);
    EXPECT_THROW(divide(1, 0), Error);
    EXPECT_EQ(divide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(modulo(INT64_MIN, -1), 0);
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime leapDay = DateTime::parse("2024-02-29 14:07:09", kServerPattern);
    EXPECT_EQ(leapDay.unixSeconds(), 1709215629);
    EXPECT_EQ(leapDay.dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.addDays(1).toString(), "03/01/2024 14:07:09");
    EXPECT_EQ(leapDay.addMilliseconds(250).toString("d.M.yy \\d ss.ff"), "29.2.24 d 09.25");
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).unixSeconds(), 0);
    EXPECT_EQ(DateTime().toString(kServerPattern), "0001-01-01 00:00:00");
    EXPECT_THROW(DateTime::fromUnixSeconds(INT64_MAX), Error);
    for (const char* bad :
         {"2023-02-29 00:00:00", "2024-2-29 00:00:00", "2024-02-29 24:00:00", "2024-02-29", "2024-02-29 00:00:00Z"}) {
        EXPECT_FALSE(DateTime::tryParse(bad, kServerPattern)) << bad;
    }
}

TEST(TimeSpan, PartsCarryTheSignOfTheWhole) {
    const TimeSpan span = -TimeSpan(26, 3, 4);
    EXPECT_EQ(span.hours(), -2);
    EXPECT_EQ(span.toString(), "-1.02:03:04");
}

TEST(ManualClock, SettingTheDateLeavesSteadyTimeAlone) {
    ManualClock clock;
    clock.advanceMilliseconds(1500);
    clock.setUtcNow(DateTime(2020, 1, 1));
    clock.setUtcOffset(TimeSpan::fromHours(3));
    clock.advanceMilliseconds(1000);
    EXPECT_EQ(clock.steadyMilliseconds(), 2500);
    EXPECT_EQ(clock.localNow(), DateTime(2020, 1, 1, 3, 0, 1));
}

TEST(Random, ASeedFixesTheSequenceAndRangesAreHalfOpen) {
    EXPECT_EQ(Random(0).nextBits(), 0xE220A8397B1DCDAF);
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.next(-2, 2));
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.next(0), 0);
    EXPECT_THROW(random.next(-1), Error);
}

} // namespace
} // namespace tw
