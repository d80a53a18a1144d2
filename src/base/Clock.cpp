#include "base/Clock.h"

#include <ctime>

namespace tw {

namespace {

// The plain monotonic clock of Linux stands still while the device is suspended; elsewhere it goes on.
#ifdef CLOCK_BOOTTIME
constexpr clockid_t kSteadyClock = CLOCK_BOOTTIME;
#else
constexpr clockid_t kSteadyClock = CLOCK_MONOTONIC;
#endif

TimeSpan readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan::fromMicroseconds(std::int64_t(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000);
}

} // namespace

TimeSpan SystemClock::steady() const {
    return readClock(kSteadyClock);
}

DateTime SystemClock::utcNow() const {
    return DateTime::unixEpoch() + readClock(CLOCK_REALTIME);
}

TimeSpan SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::fromSeconds(static_cast<double>(local.tm_gmtoff));
}

ManualClock::ManualClock() : ManualClock(DateTime(2026, 1, 5, 12)) {}

ManualClock::ManualClock(DateTime utcNow) : _utcAtStart(utcNow) {}

} // namespace tw
