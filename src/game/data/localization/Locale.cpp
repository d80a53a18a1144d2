/*
 * Lists the supported locale codes and shortens a code to its language part.
 */
#include "game/data/localization/Locale.h"

#include "base/Text.h"

namespace tw::Locale {

const List<std::string>& allLocals() {
    // Built at the first call and then shared, so the returned reference stays valid.
    static const List<std::string> codes = {
        German,  EnglishTidewellish, English,           Spanish, French, Italian, Japanese, Korean, Portuguese, Russian,
        Turkish, ChineseSimplified,  ChineseTraditional};
    return codes;
}

std::string shortName(std::string_view locale) {
    // Not unique: "zh_CN" and "zh_TW" both give "ZH".
    return text::length(locale) < 3 ? std::string(locale) : text::toUpper(text::truncate(locale, 2));
}

} // namespace tw::Locale
