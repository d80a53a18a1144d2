#pragma once

#include "base/List.h"

#include <string>
#include <string_view>

/// The locales that the game speaks.
namespace tw::Locale {

inline constexpr char English[] = "en_US";
inline constexpr char Spanish[] = "es_ES";
inline constexpr char Russian[] = "ru_RU";
inline constexpr char German[] = "de_DE";
inline constexpr char French[] = "fr_FR";
inline constexpr char Italian[] = "it_IT";
inline constexpr char Portuguese[] = "pt_BR";
inline constexpr char Turkish[] = "tr_TR";
inline constexpr char ChineseTraditional[] = "zh_TW";
inline constexpr char ChineseSimplified[] = "zh_CN";
inline constexpr char Japanese[] = "ja_JP";
inline constexpr char Korean[] = "ko_KR";
/// English as sailors speak it.
inline constexpr char EnglishTidewellish[] = "en_QZ";

/// The tag of a message's section that is meant for every language.
inline constexpr char DirectMessageAnyLocalKey[] = "ALL";

/// In ascending order of their codes.
const List<std::string>& allLocals();
/// "RU" for "ru_RU"; a code of fewer than three characters stays as it is.
std::string shortName(std::string_view locale);

} // namespace tw::Locale
