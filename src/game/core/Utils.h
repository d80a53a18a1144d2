#pragma once

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"

#include <iosfwd>

namespace tw {

/// Small operations that the whole game shares. Searching and filtering are methods of `List` and `OrderedMap`;
/// joining (of nothing: the empty text), Base64 and the like are in base/Text.h. Bytes are held in a std::string, so
/// text needs no encoding step. Pairs keyed by a record compare by the record's identity already (`Ptr` compares so),
/// and the kind of a field (list, map, value, optional) is read from its field table, so neither needs a helper here.
class Utils {
public:
    Utils() = delete;

    /// The indentation unit of `FormatJson`.
    static constexpr std::string_view INDENT_STRING = "  ";

    /// By the container's `IClock`.
    static DateTime currentUTCTime();
    /// Whole seconds from `DateTime::unixEpoch`, toward zero; the clock is taken as it is, with no zone conversion.
    static std::int64_t dateTimeToUnixTimeStamp(DateTime dateTime) { return dateTime.unixSeconds(); }
    static DateTime unixTimeStampToDateTime(std::int64_t seconds) { return DateTime::fromUnixSeconds(seconds); }

    /// The digest as 32 lowercase hexadecimal digits.
    static std::string MD5(std::string_view bytes);
    /// Throws for empty text.
    /// The first letter as the language of `locale` writes it in capitals.
    static std::string firstToUpper(std::string_view text, std::string_view locale);
    static bool startsWith(std::string_view text, const List<std::string>& prefixes);
    /// The position of the `count`-th occurrence from the end, or -1.
    static int lastIndexOf(std::string_view source, char character, int count);
    /// The length of the decimal text, a minus sign included.
    static int getNumberMagnitude(std::int64_t number);
    /// Throws when either stream fails.
    static void copyStreamTo(std::istream& input, std::ostream& output);
    /// Indents compact JSON text for reading.
    static std::string FormatJson(std::string_view json);

    /// The elements joined with ", "; an empty pointer or optional shows as "NULL".
    template <class Collection, class Convert = std::identity>
    static std::string enumerableToString(const Collection& data, Convert convert = {}) {
        std::string result;
        std::string_view separator;
        for (const auto& element : data) {
            result += std::exchange(separator, ", ");
            result += isAbsent(element) ? "NULL" : toString(convert(element));
        }
        return result;
    }

    /// These two drop the fraction toward zero: -1.5 gives -1.
    static int floorFloat(float value) { return truncateToInt(value); }
    static int floorDouble(double value) { return truncateToInt(value); }
    static int roundFloat(float value) { return roundToInt(value); }
    static int roundDouble(double value) { return roundToInt(value); }
    /// A value within `precision` above a whole number is not pushed up.
    static int ceilToInt(float value, float precision) { return tw::ceilToInt(value - precision); }
    static int floatToPercent(float value) { return roundFloat(value * 100.0f); }
    static int floatToPercentFloor(float value) { return floorFloat(value * 100.0f); }
    static std::string floatToPercentString(float value) { return format("{0}%", floatToPercent(value)); }
    /// Rounds a price away from zero to a round figure, in steps that grow with the price.
    static float simplifyCurrency(float value);
    static float simplifyCurrency(float value, float precision);
    /// The neighbour of `current` in a ring of `count` items.
    static int loopedIndex(int current, int count, bool next);

    template <class Flags>
    static bool checkFlag(Flags flagValue, Flags flagToCheck) {
        return (static_cast<int>(flagValue) & static_cast<int>(flagToCheck)) == static_cast<int>(flagToCheck);
    }

    /// Both ends included.
    template <class T>
    static bool InRange(const T& value, const std::type_identity_t<T>& from, const std::type_identity_t<T>& to) {
        return from <= value && value <= to;
    }

    /// By a member's name in any letter case, or by a number.
    template <class E>
    static std::optional<E> tryParseEnum(std::string_view text) {
        const auto number = parseEnumNumber(describeType(static_cast<E*>(nullptr)), text);
        return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
    }

    template <class E>
    static E tryParseEnum(std::string_view text, E defaultValue) {
        return tryParseEnum<E>(text).value_or(defaultValue);
    }

    /// In ascending numeric order.
    template <class E>
    static List<E> getEnumValues() {
        List<E> values = enumValues<E>();
        values.sort();
        return values;
    }

private:
    static std::optional<std::int64_t> parseEnumNumber(const EnumType& type, std::string_view text);

    template <class T>
    static bool isAbsent(const T& element) {
        if constexpr (requires { element.operator->(); }) {
            return !element;
        } else {
            return false;
        }
    }
};

} // namespace tw
