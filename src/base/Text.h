#pragma once

// Operations on UTF-8 text. Lengths and positions count characters (code points), and nothing here depends on the
// locale of the process.

#include "base/List.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw::text {

enum class Split { KeepEmpty, RemoveEmpty };

/// Empty text gives one empty part, unless empty parts are removed.
List<std::string> split(std::string_view text, char separator, Split mode = Split::KeepEmpty);
List<std::string> split(std::string_view text, std::string_view separator, Split mode = Split::KeepEmpty);
/// Splits at every one of the given ASCII characters.
List<std::string> splitAny(std::string_view text, std::string_view separators, Split mode = Split::KeepEmpty);

template <class Strings = List<std::string>>
std::string join(const Strings& parts, std::string_view separator) {
    std::string result;
    std::string_view gap;
    for (const auto& part : parts) {
        result += gap;
        result += part;
        gap = separator;
    }
    return result;
}

/// Strip Unicode white space, or else the given characters.
std::string trim(std::string_view text, std::string_view characters = {});
std::string trimStart(std::string_view text, std::string_view characters = {});
std::string trimEnd(std::string_view text, std::string_view characters = {});
/// True for empty text and for white space only.
bool isBlank(std::string_view text);
inline bool isNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

/// Replaces every occurrence.
std::string replace(std::string_view text, std::string_view from, std::string_view to);
std::string repeat(std::string_view text, int count);
std::string padLeft(std::string_view text, int width, char fill = ' ');
std::string padRight(std::string_view text, int width, char fill = ' ');

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
inline bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
inline bool contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

int length(std::string_view text);
/// Throws when the range does not lie within the text.
std::string substring(std::string_view text, int start);
std::string substring(std::string_view text, int start, int count);
/// At most the first `count` characters.
std::string truncate(std::string_view text, int count);
/// The position in characters, or -1.
int indexOf(std::string_view text, std::string_view part);
int lastIndexOf(std::string_view text, std::string_view part);

/// Decodes the character at the byte `offset` and steps over it. A broken sequence reads as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);
void appendCodePoint(std::string& text, char32_t codePoint);
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);
bool isLetter(char32_t codePoint);
bool isDigit(char32_t codePoint);
bool isWhiteSpace(char32_t codePoint);
/// Whether the character is of a script that sets no space between a number and the unit after it: Han, kana and
/// Hangul ("30日", "30天", "30일").
bool isWrittenUnspaced(char32_t codePoint);

/// One character for one, by the rules of no language: for keys, codes and comparisons.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// As the language of `locale` ("tr_TR", "de") writes it: a Turkish "i" becomes "İ", a German "ß" becomes "SS". For
/// text shown to the player.
std::string toUpper(std::string_view text, std::string_view locale);
/// Which of a word's forms a count takes in the language of `locale`: the place of the count's plural category among
/// those that the language has, in the order one, two, few, many, other. English has two ("1 day", "2 days"), Russian
/// has three for whole numbers ("1 день", "2 дня", "5 дней"), Japanese one.
int pluralIndex(std::int64_t count, std::string_view locale);
/// A number of percent as the language of `locale` writes it, with its decimal separator, its space or none and its
/// side of the sign: "10.8%" in English, "10,8 %" in French, "%10,8" in Turkish. The spaces are no-break spaces.
std::string formatPercent(double percent, int leastDecimals, int mostDecimals, std::string_view locale);
/// An amount of money in the currency of that ISO code ("USD"), as the language of `locale` writes it: "$0.99" in
/// American English, "0,99\u00A0$" in German, "US$0.99" in Korean.
std::string formatMoney(double amount, std::string_view currency, std::string_view locale);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
/// Dictionary order ("apple" before "Banana"): negative, zero or positive.
int collate(std::string_view a, std::string_view b);

// Decimal text with an optional sign and blanks around it; "." separates the fraction. Truth values are "true" and
// "false" in any case. `parse...` throws where `tryParse...` gives nothing.
std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseLong(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);
std::optional<bool> tryParseBool(std::string_view text);
int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);
bool parseBool(std::string_view text);

// Bytes travel in a std::string, like text.
std::string toBase64(std::string_view bytes);
/// Skips white space; throws on anything else that is not Base64.
std::string fromBase64(std::string_view text);
/// Two lowercase digits for each byte.
std::string toHex(std::string_view bytes);
/// The first `count` bytes, safe to log whatever they are: printable ASCII stays, the rest becomes "\xNN", and a cut
/// is marked with "...".
std::string excerpt(std::string_view bytes, std::size_t count);

} // namespace tw::text
