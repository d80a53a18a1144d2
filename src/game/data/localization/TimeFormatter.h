#pragma once

#include "base/DateTime.h"

/// Durations as the player reads them, in the words of the current locale. The examples are for 1 day, 2 hours,
/// 3 minutes and 4 seconds.
namespace tw::TimeFormatter {

/// The largest unit: "1d", or "2d" with `increment`. Under a minute it is two digits of seconds, never incremented.
std::string formatTimeShort(TimeSpan span, bool increment = false);
std::string formatTimeShort(std::int64_t seconds, bool increment = false);
std::string formatTimeShortRoundDown(TimeSpan span);
/// The largest unit in full: "1 day". Empty under a minute.
std::string formatTimeVerbose(TimeSpan span, bool increment = false);
std::string formatTimeVerbose(std::int64_t seconds, bool increment = false);
/// "1 day"; without `showDays` only "1 ".
std::string formatTimeDays(std::int64_t seconds, bool showDays);
std::string formatTimeDays(int days);
/// The two largest units: "1d 2h".
std::string formatTimeMedium(TimeSpan span);
std::string formatTimeMedium(std::int64_t seconds);
/// A time left in the two largest units, the smaller one counted once begun, as a countdown reads it: 29:59 is "30m",
/// 1:59:59 "2h" and 1:02:05 "1h 3m". The units shown never add up to less than is left.
std::string formatTimeMediumLeft(TimeSpan left);
std::string formatTimeMediumLeft(std::int64_t seconds);
/// "1 day 2 hours 03:04"
std::string formatTimeLongTimer(TimeSpan span);
/// "1 d", and at least one minute.
std::string formatTimeOneWord(TimeSpan span);
/// "1 d 02:03:04"
std::string formatTimeShortTimer(TimeSpan span);
/// "26:03:04"; without the hours when there are none.
std::string formatTimeLong(TimeSpan span);
std::string formatTimeLong(std::int64_t seconds);
/// The age of a chat message, without its days: "2h 3m ago".
std::string formatTimeLeft(TimeSpan span);

/// Forgets the words read so far; needed after a change of locale.
void reset();

} // namespace tw::TimeFormatter
