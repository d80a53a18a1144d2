/*
 * Turns durations into texts by picking the units to show and setting each number beside its word
 * in the current locale. Most formatters ask largestUnit or the span's own parts for the numbers,
 * then join them to words through the small show and timer helpers. The words are read on first
 * use and kept in four shared units, so reset has to follow a change of locale: the plural form is
 * chosen by the current locale and would otherwise index words of the previous one. Overloads
 * taking seconds convert them to a span and hand over.
 */
#include "game/data/localization/TimeFormatter.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"

namespace tw::TimeFormatter {

namespace {

constexpr char NumberWithName[] = "{0:D1}{1}";
constexpr char NumberWithSpaceName[] = "{0:D1} {1}";
// The blank at the end separates this unit from the next unit or the clock digits that follow.
constexpr char TimerWithName[] = "{0:D1} {1} ";
/// The scripts that set a unit right after its number ("30日", not "30 日") take these in place of the two above.
constexpr char TimerWithUnspacedName[] = "{0:D1}{1} ";

struct Unit {
    const char* name;
    std::int64_t seconds;
    bool hasFullForms;
    /// The short word and then the full forms; empty until first used.
    List<std::string> words;

    // Counts the whole span, not the part left over by larger units: 1 day and 2 hours are 26
    // hours here, while `span.hours()` gives 2.
    std::int64_t wholeIn(TimeSpan span) const { return span.wholeSeconds() / seconds; }
};

Unit day{"day", 86400, true, {}};
Unit hour{"hour", 3600, true, {}};
Unit minute{"minute", 60, true, {}};
Unit second{"second", 1, false, {}};

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}

// An empty list means "not read yet". The short word must be a single piece without a comma, as
// toNameFull takes everything from index 1 on as full forms. The reference holds its words until
// reset clears them.
const List<std::string>& wordsOf(Unit& unit) {
    if (unit.words.empty()) {
        unit.words = text::split(localized(format("time.short.{0}", unit.name)), ',');
        if (unit.hasFullForms) {
            unit.words.append(text::split(localized(format("other/time/{0}", unit.name)), ','));
        }
    }
    return unit.words;
}

std::string toName(Unit& unit) {
    return wordsOf(unit).front();
}

/// The short word comes first, then the full forms in the language's order of plural categories. A text that is
/// missing, or falls back to another language, has fewer forms; its last one then serves.
std::string toNameFull(std::int64_t number, Unit& unit) {
    const List<std::string>& words = wordsOf(unit);
    // Skips the short word at index 0. With "d", "day", "days" and English rules, 1 gives index 1,
    // "day", and 2 gives index 2, "days".
    const int form = 1 + text::pluralIndex(number, service<ILocalization>()->currentLocale());
    return words[std::min(form, words.count() - 1)];
}

// Judges by the word's first character alone; an empty word counts as spaced.
bool isUnspaced(std::string_view word) {
    std::size_t offset = 0;
    return !word.empty() && text::isWrittenUnspaced(text::nextCodePoint(word, offset));
}

/// A number and its unit word, apart by a space where the word's script sets one.
std::string withSpacedName(std::int64_t value, const std::string& word) {
    return format(isUnspaced(word) ? NumberWithName : NumberWithSpaceName, value, word);
}

std::string timerWithName(std::int64_t value, const std::string& word) {
    return format(isUnspaced(word) ? TimerWithUnspacedName : TimerWithName, value, word);
}

std::string showTime(std::int64_t value, Unit& unit) {
    return format(NumberWithName, value, toName(unit));
}

std::string showTimeFull(std::int64_t value, Unit& unit) {
    return withSpacedName(value, toNameFull(value, unit));
}

/// Null under a minute.
Unit* largestUnit(TimeSpan span) {
    // Goes from large to small, so the first unit that fits at least once is the largest. Seconds
    // are left out, and callers handle null in their own way: 60 seconds give the minute, 59 give
    // null.
    for (Unit* unit : {&day, &hour, &minute}) {
        if (unit->wholeIn(span) >= 1) {
            return unit;
        }
    }
    return nullptr;
}

std::string minutesAndSeconds(TimeSpan span) {
    // Minutes are those within the hour, so a caller with a longer span has to write the hours
    // itself.
    return format("{0:D2}:{1:D2}", std::max(span.minutes(), 0), span.seconds());
}

TimeSpan spanOf(std::int64_t seconds) {
    return TimeSpan::fromSeconds(static_cast<double>(seconds));
}

} // namespace

std::string formatTimeShort(TimeSpan span, bool increment) {
    Unit* unit = largestUnit(span);
    // The unit is chosen before the increment, so 23 hours with `increment` read 24 of the hour
    // unit, not one day.
    return unit ? showTime(unit->wholeIn(span) + (increment ? 1 : 0), *unit)
                : format("{0:D2}{1}", span.wholeSeconds(), toName(second));
}

std::string formatTimeShort(std::int64_t seconds, bool increment) {
    return formatTimeShort(spanOf(seconds), increment);
}

std::string formatTimeShortRoundDown(TimeSpan span) {
    return formatTimeShort(span, false);
}

std::string formatTimeVerbose(TimeSpan span, bool increment) {
    Unit* unit = largestUnit(span);
    return unit ? showTimeFull(unit->wholeIn(span) + (increment ? 1 : 0), *unit) : "";
}

std::string formatTimeVerbose(std::int64_t seconds, bool increment) {
    return formatTimeVerbose(spanOf(seconds), increment);
}

std::string formatTimeDays(std::int64_t seconds, bool showDays) {
    // Whole days only; the rest of the span is dropped, and less than a day counts as 0.
    const int days = spanOf(seconds).days();
    if (showDays) {
        return formatTimeDays(days);
    }
    // The text that takes the number writes the day's word after it ("{0}days", "{0}日後"), as its script spaces it.
    return isUnspaced(toName(day)) ? format(NumberWithName, days, "") : format(NumberWithSpaceName, days, "");
}

std::string formatTimeDays(int days) {
    return showTimeFull(days, day);
}

std::string formatTimeMedium(TimeSpan span) {
    Unit* unit = largestUnit(span);
    if (!unit) {
        return showTime(span.wholeSeconds(), second);
    }
    std::string result = showTime(unit->wholeIn(span), *unit);
    // Only the next smaller unit may follow, and it is omitted when zero: 1 day and 5 minutes show
    // the day alone. Minutes are never followed by seconds.
    if (unit == &day && span.hours() >= 1) {
        result.append(" ").append(showTime(span.hours(), hour));
    } else if (unit == &hour && span.minutes() >= 1) {
        result.append(" ").append(showTime(span.minutes(), minute));
    }
    return result;
}

std::string formatTimeMedium(std::int64_t seconds) {
    return formatTimeMedium(spanOf(seconds));
}

std::string formatTimeMediumLeft(TimeSpan left) {
    const Unit* largest = largestUnit(left);
    // The smaller unit shown is hours beside days, minutes beside hours or alone, and seconds
    // under a minute.
    const Unit& smaller = largest == &day ? hour : (largest ? minute : second);
    const std::int64_t begun = ceilToLong(left.totalSeconds() / static_cast<double>(smaller.seconds));
    // Rounding up comes first and the units are chosen again from the result, so a full count
    // carries over: 23:59:30 is 1439.5 minutes, becomes 1440, and shows as one day rather than 24
    // hours.
    return formatTimeMedium(begun * smaller.seconds);
}

std::string formatTimeMediumLeft(std::int64_t seconds) {
    return formatTimeMediumLeft(spanOf(seconds));
}

std::string formatTimeLongTimer(TimeSpan span) {
    const std::string days = span.days() >= 1 ? timerWithName(span.days(), toNameFull(span.days(), day)) : "";
    // Without whole hours the clock gets "00:" in front, so it reads 00:03:04; with them the hours
    // stand as a word and the clock is only minutes and seconds.
    const std::string hours = span.hours() >= 1 ? timerWithName(span.hours(), toNameFull(span.hours(), hour)) : "00:";
    return days + hours + minutesAndSeconds(span);
}

std::string formatTimeOneWord(TimeSpan span) {
    // The comparison is strict, so exactly one day still reads as 24 hours, and exactly one hour
    // as 60 minutes.
    if (span.totalDays() > 1) {
        return withSpacedName(span.days(), toName(day));
    }
    if (span.totalHours() > 1) {
        return withSpacedName(hour.wholeIn(span), toName(hour));
    }
    return withSpacedName(std::max<std::int64_t>(minute.wholeIn(span), 1), toName(minute));
}

std::string formatTimeShortTimer(TimeSpan span) {
    const std::string days = span.days() >= 1 ? timerWithName(span.days(), toName(day)) : "";
    // The hours are written even when zero, in two digits, and exclude the days named before them.
    return format("{0}{1:D2}:{2}", days, std::max(span.hours(), 0), minutesAndSeconds(span));
}

std::string formatTimeLong(TimeSpan span) {
    // Days are folded into the hours, which may therefore pass 23.
    const std::int64_t hours = hour.wholeIn(span);
    return hours >= 1 ? format("{0:D2}:{1}", hours, minutesAndSeconds(span)) : minutesAndSeconds(span);
}

std::string formatTimeLong(std::int64_t seconds) {
    return formatTimeLong(spanOf(seconds));
}

std::string formatTimeLeft(TimeSpan span) {
    // Whole hours read "2h ago": a "0m" after them would tell the player nothing.
    List<std::string> parts;
    if (span.hours() != 0) {
        parts.push_back(format(NumberWithName, span.hours(), localized("time.short.hour")));
    }
    if (span.minutes() != 0) {
        parts.push_back(format(NumberWithName, span.minutes(), localized("time.short.minute")));
    }
    // Seconds are not counted, so a message 40 seconds old has no parts and gets the text for
    // "now".
    return parts.empty() ? localized("clans/clan_window/chat/time_now")
                         : format(localized("clans/clan_window/chat/time_ago"), text::join(parts, " "));
}

void reset() {
    for (Unit* unit : {&day, &hour, &minute, &second}) {
        // An emptied list makes wordsOf read the unit's texts again at its next use.
        unit->words.clear();
    }
}

} // namespace tw::TimeFormatter
