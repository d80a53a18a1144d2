#include "game/data/localization/PositionFormatter.h"

#include "base/Format.h"
#include "base/OrderedMap.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"

namespace tw::PositionFormatter {

namespace {

/// How a language writes a place around its number, where the ending is the same for every number. The places of a
/// table and those put into a sentence ("Sei arrivato 2°") are the same text, so each reads right both ways.
struct Ordinal {
    const char* before;
    const char* after;
};

const StringMap<Ordinal>& ordinals() {
    static const StringMap<Ordinal> table = {
        {Locale::German, {"", "."}},
        {Locale::Turkish, {"", "."}},
        {Locale::Spanish, {"", ".º"}},
        {Locale::Italian, {"", "°"}},
        {Locale::Portuguese, {"", "º"}},
        {Locale::Russian, {"", "-е"}},
        {Locale::Japanese, {"", "位"}},
        {Locale::Korean, {"", "위"}},
        {Locale::ChineseSimplified, {"第", "名"}},
        {Locale::ChineseTraditional, {"第", "名"}},
    };
    return table;
}

/// Every number whose tens digit is 1 takes "th" (111th, 212th), as English writes them: taking only 11 to 13 for
/// teens would write "111st".
std::string englishEnding(int value) {
    const bool isTeen = value % 100 / 10 == 1;
    switch (isTeen ? 0 : value % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

bool isEnglish(const std::string& locale) {
    return locale == Locale::English || locale == Locale::EnglishTidewellish;
}

std::string currentLocale() {
    return service<ILocalization>()->currentLocale();
}

} // namespace

std::string FormatPosition(int value) {
    const Ordinal* ordinal = ordinals().find(currentLocale());
    return format("{0}{1}{2}", ordinal ? ordinal->before : "", value, PositionEnding(value));
}

std::string PositionEnding(int value) {
    const std::string locale = currentLocale();
    if (isEnglish(locale)) {
        return englishEnding(value);
    }
    // The first place alone is "1er" in French; every other is "2e".
    if (locale == Locale::French) {
        return value == 1 ? "er" : "e";
    }
    const Ordinal* ordinal = ordinals().find(locale);
    return ordinal ? ordinal->after : "";
}

} // namespace tw::PositionFormatter
