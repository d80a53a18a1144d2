#include "game/data/DateTimeHelper.h"

#include "base/Format.h"
#include "base/Text.h"

#include <span>

namespace tw::DateTimeHelper {

namespace {

constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

/// How many steps lead round the ring of names from the position `current` to the one called `name`. Weekdays and
/// months are read alike through it: a name moves on to the next such day or month, and the months need no enumeration
/// of their own, as January is simply the first of the ring.
std::optional<int> stepsTo(std::string_view name, std::span<const std::string_view> ring, int current) {
    const int size = static_cast<int>(ring.size());
    for (int steps = 0; steps < size; ++steps) {
        if (ring[(current + steps) % size] == name) {
            return steps;
        }
    }
    return std::nullopt;
}

DateTime parseDate(std::string_view date) {
    return DateTime::tryParse(date, "yyyy-MM-dd").value_or(DateTime());
}

TimeSpan parseTime(std::string_view time) {
    return DateTime::tryParse(time, "HH:mm:ss").value_or(DateTime()).timeOfDay();
}

} // namespace

std::int64_t parse(std::string_view dateTime, DateTime currentDateTime) {
    DateTime result = currentDateTime.date();
    for (const std::string& token : text::split(dateTime, ' ')) {
        result = parseDateTime(token, result);
    }
    return result.unixSeconds();
}

DateTime parseDateTime(std::string_view token, DateTime date) {
    if (const std::optional<int> days = stepsTo(token, kWeekdays, static_cast<int>(date.dayOfWeek()))) {
        return date.addDays(*days);
    }
    if (const std::optional<int> months = stepsTo(token, kMonths, date.month() - 1)) {
        return date.addMonths(*months);
    }
    if (text::contains(token, '-')) {
        return parseDate(token);
    }
    if (text::contains(token, ':')) {
        return date + parseTime(token);
    }
    return date.addDays(text::tryParseInt(token).value_or(1) - 1);
}

std::string getKeyMonthName(DateTime dateTime) {
    return format("other/time/{0}", text::toLower(kMonths[dateTime.month() - 1].substr(0, 3)));
}

} // namespace tw::DateTimeHelper
