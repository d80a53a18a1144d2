#pragma once

#include "base/DateTime.h"

/// The schedule strings of the static data, such as "Friday 18:00:00".
namespace tw::DateTimeHelper {

/// Starts at the midnight of `currentDateTime`, applies the blank-separated tokens in turn, and gives a Unix time
/// stamp on the same clock. The result may lie in the past.
std::int64_t parse(std::string_view dateTime, DateTime currentDateTime);

/// A weekday or a month moves on to the next such one, unless `date` is in it already. "2019-06-01" replaces the date
/// (by the earliest one when it is malformed), "18:00:00" adds that time, and a number n adds n - 1 days. Any other
/// token changes nothing.
DateTime parseDateTime(std::string_view token, DateTime date);

/// The localization key of the month's name.
std::string getKeyMonthName(DateTime dateTime);

} // namespace tw::DateTimeHelper
