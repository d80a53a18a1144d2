#include "game/data/localization/PositionFormatter.h"

#include "base/Format.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"

namespace tw::PositionFormatter {

namespace {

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

} // namespace

std::string FormatPosition(int value) {
    return format("{0}{1}", value, PositionEnding(value));
}

std::string PositionEnding(int value) {
    const std::string locale = service<ILocalization>()->currentLocale();
    if (locale == Locale::Russian) {
        return "-е";
    }
    return locale == Locale::English || locale == Locale::Turkish ? englishEnding(value) : "";
}

} // namespace tw::PositionFormatter
