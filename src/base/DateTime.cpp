/*
 * Keeps time as one signed count of microseconds: a `TimeSpan` holds the count, and a `DateTime`
 * holds the span since the start of year 1. Calendar fields are worked out from that count when
 * asked for, with the `std::chrono` calendar. In the other direction, the constructor and
 * `tryParse` both pass their fields through `sinceYearOne`, which refuses dates that do not exist.
 * Parsing and printing share `readPattern`, so a pattern is split the same way both ways. Spans
 * saturate at their limits, while date arithmetic throws outside the years 1 to 9999.
 */
#include "base/DateTime.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <array>
#include <chrono>
#include <cmath>
#include <vector>

namespace tw {

namespace {

constexpr std::int64_t kMillisecond = 1000;
constexpr std::int64_t kSecond = 1000 * kMillisecond;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
/// Small enough for the sum of two spans to fit 64 bits.
constexpr std::int64_t kLongestSpan = std::int64_t(1) << 61;
constexpr int kLastYear = 9999;
constexpr int kFractionDigits = 6;

constexpr std::chrono::sys_days kYearOne = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days kPastLastYear = std::chrono::year(kLastYear + 1) / 1 / 1;
// The first count past the last valid date, about 3.2e17 microseconds. It lies well below
// `kLongestSpan`, about 2.3e18, so any date fits in a span.
constexpr std::int64_t kWholeRange = (kPastLastYear - kYearOne).count() * kDay;

// Clamps while the product is still a double, since a huge one would not fit 64 bits: a billion
// days is 8.64e19 microseconds and becomes `kLongestSpan`.
TimeSpan spanOf(double count, std::int64_t unit) {
    const auto limit = static_cast<double>(kLongestSpan);
    return TimeSpan::fromMicroseconds(roundToLong(clamp(count * static_cast<double>(unit), -limit, limit)));
}

double countOf(std::int64_t microseconds, std::int64_t unit) {
    return static_cast<double>(microseconds) / static_cast<double>(unit);
}

// `days()` drops the fraction toward zero, which finds the right day because a date's span is
// never negative.
std::chrono::sys_days dayAfterYearOne(TimeSpan span) {
    return kYearOne + std::chrono::days(span.days());
}

/// The numbers that a pattern can name, in the order of `kFieldLetters`.
enum Field { Year, Month, Day, Hour, Minute, Second, Microsecond, FieldCount };
// A letter's index here is cast to `Field`, so the two must change together, as must the lists of
// values written in that order. Case matters: `M` is the month and `m` the minute.
constexpr std::string_view kFieldLetters = "yMdHmsf";
using Reading = std::array<int, FieldCount>;

std::optional<TimeSpan> sinceYearOne(const Reading& reading) {
    constexpr Reading kLowest = {1, 1, 1, 0, 0, 0, 0};
    constexpr Reading kHighest = {kLastYear, 12, 31, 23, 59, 59, kSecond - 1};
    // Ranges are checked before the calendar types see the values, because those hold a month or
    // day only up to 255 reliably.
    for (int field = 0; field < FieldCount; ++field) {
        if (reading[field] < kLowest[field] || reading[field] > kHighest[field]) {
            return std::nullopt;
        }
    }
    const std::chrono::year_month_day date = std::chrono::year(reading[Year]) / reading[Month] / reading[Day];
    // Catches what the ranges let through, such as 30 February.
    if (!date.ok()) {
        return std::nullopt;
    }
    return TimeSpan::fromMicroseconds((std::chrono::sys_days(date) - kYearOne).count() * kDay + reading[Microsecond]) +
           TimeSpan(reading[Hour], reading[Minute], reading[Second]);
}

/// A run of one field letter, or a literal character.
struct PatternItem {
    std::optional<Field> field;
    int width = 1;
    char literal = 0;
};

std::vector<PatternItem> readPattern(std::string_view pattern) {
    std::vector<PatternItem> items;
    while (!pattern.empty()) {
        // A backslash at the very end has nothing to escape and stands for itself.
        const bool escaped = pattern.front() == '\\' && pattern.size() > 1;
        const std::size_t field = kFieldLetters.find(pattern.front());
        if (field == std::string_view::npos) {
            items.push_back({std::nullopt, 1, pattern[escaped ? 1 : 0]});
            pattern.remove_prefix(escaped ? 2 : 1);
        } else {
            const std::size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
            items.push_back({static_cast<Field>(field), static_cast<int>(width), 0});
            pattern.remove_prefix(width);
        }
    }
    return items;
}

std::string renderField(const PatternItem& item, int value) {
    // The fraction is cut, not rounded: 5000 microseconds is `005000`, and `fff` shows `005`.
    if (item.field == Microsecond) {
        return text::truncate(toString(value, "D6"), item.width);
    }
    // One or two `y` show the year within its century: 2026 gives `26`.
    return text::padLeft(toString(item.field == Year && item.width <= 2 ? value % 100 : value), item.width, '0');
}

/// A single letter takes one or two digits; a longer run takes exactly its length.
std::optional<int> takeField(const PatternItem& item, std::string_view& text) {
    const std::size_t available = std::min(text.find_first_not_of("0123456789"), text.size());
    const auto least = static_cast<std::size_t>(item.width);
    if (available < least) {
        return std::nullopt;
    }
    // Exact widths let fields touch: `yyyyMMdd` splits `20260105` without separators. A single `f`
    // takes one digit, unlike other single letters.
    const std::size_t size = item.width == 1 && item.field != Microsecond ? std::min<std::size_t>(available, 2) : least;
    const std::string_view digits = text.substr(0, size);
    text.remove_prefix(size);
    if (item.field == Microsecond) {
        // Digits after the point are padded on the right to make microseconds: `5` becomes 500000.
        // Those past the sixth are dropped.
        return text::tryParseInt(text::padRight(digits.substr(0, kFractionDigits), kFractionDigits, '0'));
    }
    // A short year always lands in the 2000s, so 1999 printed with `yy` reads back as 2099.
    return item.field == Year && item.width <= 2 ? 2000 + text::parseInt(digits) : text::tryParseInt(digits);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(fromHours(hours) + fromMinutes(minutes) + fromSeconds(seconds)) {}

TimeSpan TimeSpan::fromMilliseconds(double count) {
    return spanOf(count, kMillisecond);
}

TimeSpan TimeSpan::fromSeconds(double count) {
    return spanOf(count, kSecond);
}

TimeSpan TimeSpan::fromMinutes(double count) {
    return spanOf(count, kMinute);
}

TimeSpan TimeSpan::fromHours(double count) {
    return spanOf(count, kHour);
}

TimeSpan TimeSpan::fromDays(double count) {
    return spanOf(count, kDay);
}

int TimeSpan::days() const {
    return static_cast<int>(_microseconds / kDay);
}

// The remainder keeps the sign of the whole, so minus 90 minutes has hours -1 and minutes -30.
int TimeSpan::hours() const {
    return static_cast<int>(_microseconds % kDay / kHour);
}

int TimeSpan::minutes() const {
    return static_cast<int>(_microseconds % kHour / kMinute);
}

int TimeSpan::seconds() const {
    return static_cast<int>(_microseconds % kMinute / kSecond);
}

int TimeSpan::milliseconds() const {
    return static_cast<int>(_microseconds % kSecond / kMillisecond);
}

double TimeSpan::totalDays() const {
    return countOf(_microseconds, kDay);
}

double TimeSpan::totalHours() const {
    return countOf(_microseconds, kHour);
}

double TimeSpan::totalMinutes() const {
    return countOf(_microseconds, kMinute);
}

double TimeSpan::totalSeconds() const {
    return countOf(_microseconds, kSecond);
}

double TimeSpan::totalMilliseconds() const {
    return countOf(_microseconds, kMillisecond);
}

std::int64_t TimeSpan::wholeSeconds() const {
    return _microseconds / kSecond;
}

std::int64_t TimeSpan::wholeMilliseconds() const {
    return _microseconds / kMillisecond;
}

std::string TimeSpan::toString() const {
    const bool negative = _microseconds < 0;
    // The sign is written once, so the parts are taken from the positive length: minus 90 seconds
    // gives `-00:01:30`, and 26 hours `1.02:00:00`.
    const TimeSpan length = negative ? -*this : *this;
    return format(length.days() > 0 ? "{0}{1}.{2:00}:{3:00}:{4:00}" : "{0}{2:00}:{3:00}:{4:00}", negative ? "-" : "",
                  length.days(), length.hours(), length.minutes(), length.seconds());
}

TimeSpan TimeSpan::operator-() const {
    return TimeSpan(-_microseconds);
}

// Adds first and clamps after, which relies on both sides lying within the limit.
// `fromMicroseconds` does not clamp, so its callers must keep to that range.
TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(clamp(_microseconds + other._microseconds, -kLongestSpan, kLongestSpan));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Milliseconds are left out of this check and added afterwards, so 1500 carries into the
    // seconds.
    const auto span = sinceYearOne({year, month, day, hour, minute, second, 0});
    if (!span) {
        throw Error(format("There is no date {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    }
    *this += *span + TimeSpan::fromMilliseconds(millisecond);
}

DateTime DateTime::unixEpoch() {
    return DateTime() + TimeSpan::fromMicroseconds((std::chrono::sys_days() - kYearOne).count() * kDay);
}

DateTime DateTime::maxValue() {
    return DateTime() + TimeSpan::fromMicroseconds(kWholeRange - 1);
}

DateTime DateTime::fromUnixSeconds(std::int64_t seconds) {
    return unixEpoch().addSeconds(static_cast<double>(seconds));
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    return unixEpoch().addMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::parse(std::string_view text, std::string_view pattern) {
    const auto result = tryParse(text, pattern);
    if (!result) {
        throw Error(format("'{0}' is not a date of the form {1}", text, pattern));
    }
    return *result;
}

std::optional<DateTime> DateTime::tryParse(std::string_view text, std::string_view pattern) {
    // Fields that the pattern leaves out keep these values: `08:30` read with `HH:mm` falls on 1
    // January of year 1. If a field occurs twice, the later one wins.
    Reading reading = {1, 1, 1, 0, 0, 0, 0};
    for (const PatternItem& item : readPattern(pattern)) {
        if (!item.field && text.starts_with(item.literal)) {
            text.remove_prefix(1);
        } else if (const auto value = item.field ? takeField(item, text) : std::nullopt) {
            reading[*item.field] = *value;
        } else {
            return std::nullopt;
        }
    }
    const auto span = sinceYearOne(reading);
    // Text left over after the last item is a failure too.
    return span && text.empty() ? std::optional(DateTime() + *span) : std::nullopt;
}

int DateTime::year() const {
    return static_cast<int>(std::chrono::year_month_day(dayAfterYearOne(_sinceYearOne)).year());
}

int DateTime::month() const {
    return static_cast<int>(unsigned(std::chrono::year_month_day(dayAfterYearOne(_sinceYearOne)).month()));
}

int DateTime::day() const {
    return static_cast<int>(unsigned(std::chrono::year_month_day(dayAfterYearOne(_sinceYearOne)).day()));
}

// The cast works because both sides count from Sunday as 0.
DayOfWeek DateTime::dayOfWeek() const {
    return static_cast<DayOfWeek>(std::chrono::weekday(dayAfterYearOne(_sinceYearOne)).c_encoding());
}

TimeSpan DateTime::timeOfDay() const {
    return TimeSpan::fromMicroseconds(_sinceYearOne.totalMicroseconds() % kDay);
}

DateTime DateTime::addMonths(int count) const {
    // Counts months from year 0 with January as 0, so years carry by plain division. One month
    // after 31 January 2026 is 24313, which is year 2026, remainder 1, February; the day then
    // drops to 28. A year out of range throws in the constructor.
    const std::int64_t months = std::int64_t(year()) * 12 + (month() - 1) + count;
    const DateTime first(static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, 1);
    const auto lastDay = unsigned((std::chrono::year(first.year()) / first.month() / std::chrono::last).day());
    return first.addDays(std::min(day(), static_cast<int>(lastDay)) - 1) + timeOfDay();
}

std::string DateTime::toString(std::string_view pattern) const {
    const auto microsecond = static_cast<int>(_sinceYearOne.totalMicroseconds() % kSecond);
    const Reading reading = {year(), month(), day(), hour(), minute(), second(), microsecond};
    std::string result;
    for (const PatternItem& item : readPattern(pattern)) {
        result += item.field ? renderField(item, reading[*item.field]) : std::string(1, item.literal);
    }
    return result;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime result;
    result._sinceYearOne = _sinceYearOne + span;
    // A span that saturated is still far past `kWholeRange`, so it throws here and does not pass
    // for a date. `+=` assigns only after this check, so a failure leaves the date as it was.
    if (result._sinceYearOne < TimeSpan() || result._sinceYearOne.totalMicroseconds() >= kWholeRange) {
        throw Error("The date lies outside the years 1 to 9999");
    }
    return result;
}

} // namespace tw
