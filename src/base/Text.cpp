/*
 * Text helpers that work on UTF-8 bytes but count in characters. Decoding goes through
 * nextCodePoint, which reads a broken sequence as U+FFFD, so length, offsetOf and the trimming
 * functions agree on where a character begins and ends. Splitting and replacing search plain
 * bytes, and indexOf turns the byte offset it finds into a character position. Character
 * properties, language-dependent case, plurals, number styles and collation come from ICU, with
 * the locale passed in or the root one. The number and truth value parsers share a pair of
 * templates: the try form returns nothing on bad input, and the throwing form wraps it.
 */
#include "base/Text.h"

#include "base/Error.h"
#include "base/Format.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace tw::text {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr char32_t kReplacementCharacter = 0xFFFD;
// Used around numbers and truth values and inside Base64. It holds ASCII only, while isWhiteSpace
// also accepts Unicode spaces such as U+00A0.
constexpr std::string_view kAsciiBlanks = " \t\n\v\f\r";
// A character's place in this string is its six-bit value, so one table serves both encoding and
// decoding.
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The loop behind the split functions. `find` gets the text that is left and returns the byte
// offset of the next separator, or npos. "a,,b" gives "a", "" and "b", or just "a" and "b" with
// RemoveEmpty; "a," ends with an empty part when empty parts are kept.
template <class FindSeparator>
List<std::string> splitWhere(std::string_view text, std::size_t separatorSize, Split mode, FindSeparator find) {
    List<std::string> parts;
    while (true) {
        const std::size_t stop = find(text);
        if (const std::string_view part = text.substr(0, stop); !part.empty() || mode == Split::KeepEmpty) {
            parts.emplace_back(part);
        }
        // This must come before the prefix is removed: npos plus the separator size would wrap
        // round to a small number.
        if (stop == npos) {
            return parts;
        }
        text.remove_prefix(stop + separatorSize);
    }
}

/// The bytes from the first to the last character that is not to be trimmed; an empty range when there is none.
std::pair<std::size_t, std::size_t> keptRange(std::string_view text, std::string_view characters) {
    // These starting values are also the answer when nothing is kept: first is the size and last
    // is 0, and the trim functions and isBlank rely on that. "  hi " gives 2 and 4.
    std::size_t first = text.size();
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t codePoint = nextCodePoint(text, offset);
        // A character is looked up by its whole byte sequence, so a multi-byte character in
        // `characters` matches only as a unit.
        if (characters.empty() ? !isWhiteSpace(codePoint) : !contains(characters, text.substr(start, offset - start))) {
            first = std::min(first, start);
            last = offset;
        }
    }
    return {first, last};
}

/// The byte at which a character starts (the size for one past the last), or npos.
std::size_t offsetOf(std::string_view text, int index) {
    // In "aé", index 1 gives byte 1 and index 2 gives byte 3, the size. A negative index skips the
    // loop and, like one beyond the end, leaves `index` nonzero, which yields npos.
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) {
        nextCodePoint(text, offset);
    }
    return index == 0 ? offset : npos;
}

// Converts a byte offset from a search into a character position by counting the characters before
// it.
int indexAt(std::string_view text, std::size_t offset) {
    return offset == npos ? -1 : length(text.substr(0, offset));
}

/// One character for one, so that positions in the result still fit the source.
std::string mapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    // The character count stays the same but the byte count may not, since a mapped character can
    // need more or fewer bytes. A broken sequence comes out as U+FFFD.
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        appendCodePoint(result, map(static_cast<UChar32>(nextCodePoint(text, offset))));
    }
    return result;
}

std::string_view withoutBlanks(std::string_view text) {
    // For blank text the search gives npos, which min limits to the size. The next line then adds
    // 1 to npos, which wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kAsciiBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kAsciiBlanks) + 1);
}

template <class Number>
std::optional<Number> tryParseNumber(std::string_view text) {
    text = withoutBlanks(text);
    // from_chars alone would also take "inf" and "nan", and refuse a plus sign.
    const std::size_t signSize = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first digit or point must stand right after the optional sign. This refuses "inf", empty
    // text and a double sign: in "+-5" the first digit is at 2, not 1.
    if (text.find_first_of(".0123456789") != signSize) {
        return std::nullopt;
    }
    // A minus sign stays, because from_chars reads it itself.
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" gives nothing, nor does "1.5" read as an integer.
    // A number out of range sets `error`.
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Turns the empty result of a tryParse function into an Error that quotes the text as it was
// given, blanks included.
template <class T>
T parsed(const std::optional<T>& value, std::string_view text, std::string_view wanted) {
    if (!value) {
        throw Error(format("'{0}' is not {1}", text, wanted));
    }
    return *value;
}

// The root locale gives one order for all users, whatever language is shown.
std::unique_ptr<icu::Collator> makeCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        throw Error(format("Can't load the collation rules: {0}", u_errorName(status)));
    }
    return collator;
}

} // namespace

List<std::string> split(std::string_view text, char separator, Split mode) {
    // The view points at the parameter, which outlives the call; the parts are copies and do not
    // refer to it.
    return split(text, std::string_view(&separator, 1), mode);
}

// An empty separator counts as never found, so the text stays in one piece. A plain find would
// report it at offset 0 each time and the loop would never advance.
List<std::string> split(std::string_view text, std::string_view separator, Split mode) {
    return splitWhere(text, separator.size(), mode,
                      [&](std::string_view rest) { return separator.empty() ? npos : rest.find(separator); });
}

// The separator size is 1 because the search compares single bytes. ASCII bytes do not occur
// inside a multi-byte character, so a cut cannot fall within one.
List<std::string> splitAny(std::string_view text, std::string_view separators, Split mode) {
    return splitWhere(text, 1, mode, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string trim(std::string_view text, std::string_view characters) {
    const auto [first, last] = keptRange(text, characters);
    // When nothing is kept, first is the size and last is 0, and the subtraction would wrap round;
    // hence the comparison.
    return first < last ? std::string(text.substr(first, last - first)) : std::string();
}

std::string trimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(keptRange(text, characters).first));
}

std::string trimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, keptRange(text, characters).second));
}

bool isBlank(std::string_view text) {
    return keptRange(text, {}).second == 0;
}

// Empty parts are kept so that neighbouring matches and those at either end survive: replacing ","
// with ";" in "a,,b" gives "a;;b". Inserted text is not searched again, and an empty `from` leaves
// the text unchanged.
std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string repeat(std::string_view text, int count) {
    std::string result;
    for (int done = 0; done < count; ++done) {
        result += text;
    }
    return result;
}

// The width is in characters, not bytes. Text that is already wide enough comes back whole: max
// keeps a negative difference from becoming a huge size.
std::string padLeft(std::string_view text, int width, char fill) {
    return std::string(std::max(width - length(text), 0), fill).append(text);
}

std::string padRight(std::string_view text, int width, char fill) {
    return std::string(text).append(std::max(width - length(text), 0), fill);
}

// Counts code points, so a letter followed by a combining accent counts as two.
int length(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        nextCodePoint(text, offset);
    }
    return count;
}

// A start beyond the end makes the count negative, but the other overload rejects the start and
// throws. A start equal to the length gives empty text.
std::string substring(std::string_view text, int start) {
    return substring(text, start, length(text) - start);
}

std::string substring(std::string_view text, int start, int count) {
    const std::size_t first = offsetOf(text, start);
    // The count is measured from `first`, so the result is a size in bytes: for "héllo" with start
    // 1 and count 3, first is 1 and size is 4.
    const std::size_t size = first == npos ? npos : offsetOf(text.substr(first), count);
    if (size == npos) {
        throw Error(format("{0} characters from {1} lie outside a text of {2}", count, start, length(text)));
    }
    return std::string(text.substr(first, size));
}

// When the text has fewer characters, offsetOf gives npos and substr keeps all of it. A negative
// count is taken as 0.
std::string truncate(std::string_view text, int count) {
    return std::string(text.substr(0, offsetOf(text, std::max(count, 0))));
}

int indexOf(std::string_view text, std::string_view part) {
    return indexAt(text, text.find(part));
}

// An empty part is found at the end, so the result is then the length of the text; indexOf gives 0
// for it.
int lastIndexOf(std::string_view text, std::string_view part) {
    return indexAt(text, text.rfind(part));
}

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    // The macro below reads a first byte without comparing the offset with the size, so this has
    // to be checked here.
    if (offset >= text.size()) {
        throw Error("There is no character past the end of the text");
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 codePoint = 0;
    // Moves the offset by at least one byte even on a broken sequence, so the loops built on this
    // function end.
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    // The append macro does no checks of its own, and neither surrogates nor values above U+10FFFF
    // have a valid UTF-8 form.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) {
        codePoint = kReplacementCharacter;
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, codePoint);
    text.append(bytes, size);
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();) {
        result += nextCodePoint(text, offset);
    }
    return result;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string result;
    for (const char32_t codePoint : codePoints) {
        appendCodePoint(result, codePoint);
    }
    return result;
}

bool isLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

// Digits and shared punctuation belong to the script Common, so they give false, as does a failed
// lookup.
bool isWrittenUnspaced(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePoint), &status);
    return U_SUCCESS(status) && (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
                                 script == USCRIPT_HANGUL);
}

// True for the decimal digits of other scripts too, such as Arabic-Indic ones, which the number
// parsers do not accept.
bool isDigit(char32_t codePoint) {
    return u_isdigit(static_cast<UChar32>(codePoint));
}

bool isWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

// The simple mapping cannot lengthen text, so "ß" stays "ß" here.
std::string toUpper(std::string_view text) {
    return mapCodePoints(text, u_toupper);
}

std::string toLower(std::string_view text) {
    return mapCodePoints(text, u_tolower);
}

// Uses the full mapping on the text as a whole, so the number of characters can change and
// positions in the source need not fit the result.
std::string toUpper(std::string_view text, std::string_view locale) {
    icu::UnicodeString characters =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    characters.toUpper(icu::Locale(std::string(locale).c_str()));
    std::string result;
    return characters.toUTF8String(result);
}

// Compares simple uppercase forms: "σ" and "ς" both become "Σ" and are equal, while "ß" and "ss"
// are not.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return toUpper(a) == toUpper(b);
}

int pluralIndex(std::int64_t count, std::string_view locale) {
    static constexpr const char* kCategories[] = {"one", "two", "few", "many", "other"};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(std::string(locale).c_str()), status));
    if (U_FAILURE(status) || !rules) {
        // Without rules the English pattern applies: the first form for 1, the second for the
        // rest.
        return count == 1 ? 0 : 1;
    }
    const icu::UnicodeString chosen = rules->select(static_cast<double>(count));
    int index = 0;
    for (const char* category : kCategories) {
        const icu::UnicodeString keyword(category, -1, US_INV);
        if (keyword == chosen) {
            return index;
        }
        // Only categories that the language has take up a place. For a Russian 5 the answer is
        // "many": "one" and "few" are counted, "two" is not, and the index is 2.
        if (rules->isKeyword(keyword)) {
            ++index;
        }
    }
    return index;
}

std::string formatPercent(double percent, int leastDecimals, int mostDecimals, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> formatter(
        icu::NumberFormat::createPercentInstance(icu::Locale(std::string(locale).c_str()), status));
    if (U_FAILURE(status) || !formatter) {
        // The fallback ignores the decimal limits and the locale.
        return format("{0}%", percent);
    }
    formatter->setMinimumFractionDigits(leastDecimals);
    formatter->setMaximumFractionDigits(mostDecimals);
    // Ties go to the even digit: with no decimals, 2.5 is shown as 2 and 3.5 as 4.
    formatter->setRoundingMode(icu::NumberFormat::kRoundHalfEven);
    icu::UnicodeString shown;
    // The percent style multiplies by 100 itself, so 10.8 goes in as 0.108.
    formatter->format(percent / 100, shown);
    std::string result;
    shown.toUTF8String(result);
    // The narrow no-break space of some languages is not in every font; the plain one is, and keeps the sign beside
    // its number alike.
    return replace(result, "\u202F", "\u00A0");
}

std::string formatMoney(double amount, std::string_view currency, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> formatter(
        icu::NumberFormat::createCurrencyInstance(icu::Locale(std::string(locale).c_str()), status));
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(currency);
    if (U_SUCCESS(status) && formatter) {
        // ICU expects a NUL-terminated UTF-16 code here. A failure lands in the same status, so
        // the check below sends it to the plain form, such as "0.99 USD".
        formatter->setCurrency(code.getTerminatedBuffer(), status);
    }
    if (U_FAILURE(status) || !formatter) {
        return format("{0:0.00} {1}", amount, currency);
    }
    formatter->setRoundingMode(icu::NumberFormat::kRoundHalfEven);
    icu::UnicodeString shown;
    formatter->format(amount, shown);
    std::string result;
    shown.toUTF8String(result);
    // As with percents: the narrow no-break space is not in every font.
    return replace(result, "\u202F", "\u00A0");
}

int collate(std::string_view a, std::string_view b) {
    // Built on the first call and then shared. If building throws, the next call tries again.
    static const auto collator = makeCollator();
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status);
}

std::optional<int> tryParseInt(std::string_view text) {
    return tryParseNumber<int>(text);
}

std::optional<std::int64_t> tryParseLong(std::string_view text) {
    return tryParseNumber<std::int64_t>(text);
}

std::optional<float> tryParseFloat(std::string_view text) {
    return tryParseNumber<float>(text);
}

std::optional<double> tryParseDouble(std::string_view text) {
    return tryParseNumber<double>(text);
}

// Only the two words count; "1" and "yes" give nothing.
std::optional<bool> tryParseBool(std::string_view text) {
    const std::string word = toLower(withoutBlanks(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int parseInt(std::string_view text) {
    return parsed(tryParseInt(text), text, "a 32-bit integer");
}

std::int64_t parseLong(std::string_view text) {
    return parsed(tryParseLong(text), text, "a 64-bit integer");
}

float parseFloat(std::string_view text) {
    return parsed(tryParseFloat(text), text, "a number");
}

double parseDouble(std::string_view text) {
    return parsed(tryParseDouble(text), text, "a number");
}

bool parseBool(std::string_view text) {
    return parsed(tryParseBool(text), text, "a truth value");
}

std::string toBase64(std::string_view bytes) {
    std::string result;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // The byte must be unsigned: a negative char would set all the higher bits when it is combined
    // with `bits`.
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Emits a symbol for each full six bits and keeps the rest. Older bits stay in `bits`
        // above the useful ones, and the mask hides them.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            result += kBase64Alphabet[(bits >> (bitCount - 6)) & 0x3F];
        }
    }
    // The leftover two or four bits are filled up with zeros on the right. For "M" (77) the loop
    // emits 19, "T"; the two bits left become 16, "Q", and the padding makes "TQ==".
    if (bitCount > 0) {
        result += kBase64Alphabet[(bits << (6 - bitCount)) & 0x3F];
    }
    // The outer remainder turns 4 into 0 when the length is already a multiple of four.
    return result.append((4 - result.size() % 4) % 4, '=');
}

std::string fromBase64(std::string_view text) {
    std::string result;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t symbols = 0;
    int padding = 0;
    for (const char symbol : text) {
        if (contains(kAsciiBlanks, symbol)) {
            continue;
        }
        ++symbols;
        if (symbol == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = kBase64Alphabet.find(symbol);
        // Once a "=" has been seen, only more of them or blanks may follow.
        if (value == npos || padding > 0) {
            throw Error("The text is not Base64");
        }
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the lowest eight bits, so bits already used drop out. In "TQ==", 19
            // and 16 make 1232, and 1232 >> 4 is 77, "M".
            result += static_cast<char>(bits >> bitCount);
        }
    }
    // Checked at the end because blanks do not count as symbols but "=" does. Empty text passes
    // and gives no bytes.
    if (symbols % 4 != 0 || padding > 2) {
        throw Error("The Base64 text has a wrong length");
    }
    return result;
}

// `count` limits the bytes read, not the length of the result, as an escaped byte takes four
// characters.
std::string excerpt(std::string_view bytes, std::size_t count) {
    constexpr char kFirstPrintable = ' ';
    constexpr char kLastPrintable = '~';
    std::string result;
    for (const char byte : bytes.substr(0, count)) {
        // The backslash is escaped too, so an escape in the result cannot be confused with the
        // same characters in the input. Bytes above 0x7F fail one of the two bounds whether char
        // is signed or not.
        if (byte >= kFirstPrintable && byte <= kLastPrintable && byte != '\\')
            result += byte;
        else
            result += "\\x" + toHex(std::string_view(&byte, 1));
    }
    if (bytes.size() > count)
        result += "...";
    return result;
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string result;
    // Unsigned, so that the shift gives an index from 0 to 15.
    for (const unsigned char byte : bytes) {
        result += kDigits[byte >> 4];
        result += kDigits[byte & 0xF];
    }
    return result;
}

} // namespace tw::text
