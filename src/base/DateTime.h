#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// A signed length of time, exact to the microsecond. Sums stop at the ends of the range.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    TimeSpan(int hours, int minutes, int seconds);

    static constexpr TimeSpan fromMicroseconds(std::int64_t count) { return TimeSpan(count); }
    static TimeSpan fromMilliseconds(double count);
    static TimeSpan fromSeconds(double count);
    static TimeSpan fromMinutes(double count);
    static TimeSpan fromHours(double count);
    static TimeSpan fromDays(double count);

    // The parts as a clock shows them, each with the sign of the whole.
    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;

    double totalDays() const;
    double totalHours() const;
    double totalMinutes() const;
    double totalSeconds() const;
    double totalMilliseconds() const;
    constexpr std::int64_t totalMicroseconds() const { return _microseconds; }
    /// With the fraction dropped toward zero.
    std::int64_t wholeSeconds() const;
    std::int64_t wholeMilliseconds() const;

    /// "[-][d.]hh:mm:ss"
    std::string toString() const;

    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t microseconds) : _microseconds(microseconds) {}

    std::int64_t _microseconds = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and a clock in the years 1 to 9999, with no time zone attached; leaving that range throws.
/// The default is the earliest one, which stands for "never". The present comes from an `IClock`.
///
/// Patterns are made of yyyy yy MM M dd d HH H mm m ss s and f to ffffff; other characters, and any after a
/// backslash, stand for themselves.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime unixEpoch();
    static DateTime maxValue();
    static DateTime fromUnixSeconds(std::int64_t seconds);
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);
    /// The text must fit the pattern exactly. `parse` throws where `tryParse` gives nothing.
    static DateTime parse(std::string_view text, std::string_view pattern);
    static std::optional<DateTime> tryParse(std::string_view text, std::string_view pattern);

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    DayOfWeek dayOfWeek() const;
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const;
    /// With the fraction dropped toward zero.
    std::int64_t unixSeconds() const { return (*this - unixEpoch()).wholeSeconds(); }
    std::int64_t unixMilliseconds() const { return (*this - unixEpoch()).wholeMilliseconds(); }

    DateTime addMilliseconds(double count) const { return *this + TimeSpan::fromMilliseconds(count); }
    DateTime addSeconds(double count) const { return *this + TimeSpan::fromSeconds(count); }
    DateTime addMinutes(double count) const { return *this + TimeSpan::fromMinutes(count); }
    DateTime addHours(double count) const { return *this + TimeSpan::fromHours(count); }
    DateTime addDays(double count) const { return *this + TimeSpan::fromDays(count); }
    /// Keeps the day of the month, or takes the last day of a shorter month.
    DateTime addMonths(int count) const;

    static constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";
    std::string toString(std::string_view pattern = kDefaultPattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan _sinceYearOne;
};

} // namespace tw
