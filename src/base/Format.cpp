#include "base/Format.h"

#include "base/Error.h"
#include "base/Text.h"
#include "base/Type.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace tw {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;
constexpr int kDefaultFractionDigits = 2;
constexpr int kSmallestPlainExponent = -4;
constexpr int kLargestWidth = 1000;

/// A number as its decimal digits, so that rounding works on what a reader sees: 2.675 shows as 2.68.
class Decimal {
public:
    static Decimal fromInteger(bool negative, std::uint64_t magnitude) {
        const std::string digits = std::to_string(magnitude);
        return {negative, digits, static_cast<int>(digits.size())};
    }

    static Decimal fromReal(double value, int significantDigits) {
        char buffer[128];
        const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific,
                                        significantDigits - 1)
                              .ptr;
        const std::string_view scientific(buffer, end);
        const std::size_t e = scientific.find('e');
        return {value < 0, text::replace(scientific.substr(0, e), ".", ""),
                text::parseInt(scientific.substr(e + 1)) + 1};
    }

    void multiplyByHundred() { _point += _digits.empty() ? 0 : 2; }
    void roundToFraction(int fractionDigits) { roundToSignificant(_point + fractionDigits); }

    void roundToSignificant(int count) {
        if (count >= size()) {
            return;
        }
        const bool up = count >= 0 && _digits[count] >= '5';
        _digits.resize(std::max(count, 0));
        if (up) {
            _digits.erase(_digits.find_last_not_of('9') + 1);
            if (_digits.empty()) {
                _digits.push_back('0');
                ++_point;
            }
            ++_digits.back();
        }
        normalize();
    }

    std::string sign() const { return _negative && !_digits.empty() ? "-" : ""; }
    int exponent() const { return _digits.empty() ? 0 : _point - 1; }
    void dropExponent() { _point = 1; }

    std::string wholeDigits(int atLeast) const { return digitsBetween(_point - std::max(_point, atLeast), _point); }

    /// With the point, or nothing when there are no digits to show.
    std::string fraction(int atLeast) const {
        std::string digits = digitsBetween(_point, std::max(size(), _point + atLeast));
        return digits.empty() ? digits : digits.insert(0, 1, '.');
    }

private:
    Decimal(bool negative, std::string digits, int point)
        : _negative(negative), _digits(std::move(digits)), _point(point) {
        normalize();
    }

    int size() const { return static_cast<int>(_digits.size()); }

    void normalize() {
        _digits.erase(_digits.find_last_not_of('0') + 1);
        if (_digits.empty()) {
            _point = 0;
        }
    }

    std::string digitsBetween(int first, int last) const {
        std::string result;
        for (int position = first; position < last; ++position) {
            result += position >= 0 && position < size() ? _digits[position] : '0';
        }
        return result;
    }

    bool _negative;
    std::string _digits; ///< without trailing zeros; empty for zero
    int _point;          ///< how many digits stand before the decimal point
};

/// A letter with an optional precision, such as "F2".
struct StandardPattern {
    char letter = 'G';
    bool lowerCase = false;
    std::optional<int> precision;
};

std::optional<StandardPattern> asStandard(std::string_view pattern) {
    if (pattern.empty()) {
        return StandardPattern();
    }
    const bool lowerCase = pattern[0] >= 'a' && pattern[0] <= 'z';
    const char letter = lowerCase ? static_cast<char>(pattern[0] - 'a' + 'A') : pattern[0];
    const std::string_view precision = pattern.substr(1);
    if (letter < 'A' || letter > 'Z' || precision.size() > 2 ||
        precision.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return StandardPattern{letter, lowerCase, text::tryParseInt(precision)};
}

std::string groupThousands(std::string digits) {
    for (int position = static_cast<int>(digits.size()) - 3; position > 0; position -= 3) {
        digits.insert(position, 1, ',');
    }
    return digits;
}

std::string renderGeneral(Decimal number, int significantDigits) {
    number.roundToSignificant(significantDigits);
    const int exponent = number.exponent();
    std::string suffix;
    if (exponent >= significantDigits || exponent < kSmallestPlainExponent) {
        number.dropExponent();
        suffix = (exponent < 0 ? "E-" : "E+") + text::padLeft(std::to_string(std::abs(exponent)), 2, '0');
    }
    return number.sign() + number.wholeDigits(1) + number.fraction(0) + suffix;
}

std::string renderFixed(Decimal number, int fractionDigits, bool grouped) {
    number.roundToFraction(fractionDigits);
    const std::string whole = number.wholeDigits(1);
    return number.sign() + (grouped ? groupThousands(whole) : whole) + number.fraction(fractionDigits);
}

std::string renderStandard(Decimal number, const StandardPattern& pattern, int naturalDigits) {
    const int fractionDigits = pattern.precision.value_or(kDefaultFractionDigits);
    switch (pattern.letter) {
    case 'G':
        return renderGeneral(number, pattern.precision > 0 ? *pattern.precision : naturalDigits);
    case 'F':
        return renderFixed(number, fractionDigits, false);
    case 'N':
        return renderFixed(number, fractionDigits, true);
    case 'P':
        number.multiplyByHundred();
        return renderFixed(number, fractionDigits, true) + " %";
    case 'D':
        if (naturalDigits == kIntegerDigits) {
            return number.sign() + number.wholeDigits(std::max(pattern.precision.value_or(1), 1));
        }
        [[fallthrough]];
    default:
        throw Error(format("The number pattern '{0}' does not fit the value", pattern.letter));
    }
}

bool isDigitPlace(char symbol) {
    return symbol == '0' || symbol == '#';
}

int countDigitPlaces(std::string_view picture) {
    return static_cast<int>(std::count_if(picture.begin(), picture.end(), isDigitPlace));
}

/// Fills the places from the right; the first place takes all the digits that are left over.
std::string fillWholePlaces(std::string_view picture, std::string digits, bool grouped) {
    std::string reversed;
    int placesLeft = countDigitPlaces(picture);
    int written = 0;
    const auto takeDigit = [&] {
        if (grouped && written > 0 && written % 3 == 0) {
            reversed += ',';
        }
        reversed += digits.back();
        digits.pop_back();
        ++written;
    };
    if (placesLeft == 0) {
        return std::string(picture) + digits;
    }
    for (auto symbol = picture.rbegin(); symbol != picture.rend(); ++symbol) {
        if (isDigitPlace(*symbol)) {
            const std::size_t count = --placesLeft == 0 ? digits.size() : std::min<std::size_t>(digits.size(), 1);
            for (std::size_t taken = 0; taken < count; ++taken) {
                takeDigit();
            }
        } else if (*symbol != ',') {
            reversed += *symbol;
        }
    }
    return {reversed.rbegin(), reversed.rend()};
}

std::string fillFractionPlaces(std::string_view picture, std::string_view pointAndDigits) {
    std::string result;
    for (const char symbol : picture) {
        if (symbol != '.' && !isDigitPlace(symbol)) {
            result += symbol;
        } else if (!pointAndDigits.empty()) {
            result += pointAndDigits.front();
            pointAndDigits.remove_prefix(1);
        }
    }
    return result;
}

std::string renderPicture(Decimal number, std::string_view picture) {
    if (countDigitPlaces(picture) == 0) {
        return std::string(picture);
    }
    if (text::contains(picture, '%')) {
        number.multiplyByHundred();
    }
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(whole.size());
    const int leastWholeDigits = countDigitPlaces(whole.substr(std::min(whole.find('0'), whole.size())));
    const int leastFractionDigits = countDigitPlaces(fraction.substr(0, fraction.rfind('0') + 1));
    number.roundToFraction(countDigitPlaces(fraction));
    return number.sign() + fillWholePlaces(whole, number.wholeDigits(leastWholeDigits), text::contains(whole, ',')) +
           fillFractionPlaces(fraction, number.fraction(leastFractionDigits));
}

std::string renderHex(std::uint64_t bits, int byteCount, const StandardPattern& pattern) {
    char buffer[16];
    const std::uint64_t mask = ~std::uint64_t(0) >> (64 - 8 * byteCount);
    const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), bits & mask, 16).ptr);
    return text::padLeft(pattern.lowerCase ? digits : text::toUpper(digits), pattern.precision.value_or(0), '0');
}

[[noreturn]] void throwBadPattern(std::string_view pattern) {
    throw Error(std::string("The format '").append(pattern).append("' is malformed or lacks an argument"));
}

/// `placeholder` is the text between the braces.
std::string fill(std::string_view placeholder, std::span<const FormatArg> args, std::string_view pattern) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view numberPattern = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const auto index = text::tryParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : text::tryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width > kLargestWidth ||
        *width < -kLargestWidth) {
        throwBadPattern(pattern);
    }
    std::string value = args[*index].render(numberPattern);
    if (*width == 0) {
        return value;
    }
    return *width > 0 ? text::padLeft(value, *width) : text::padRight(value, -*width);
}

std::string formatSpan(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        const char symbol = pattern[position];
        if (symbol != '{' && symbol != '}') {
            result += symbol;
        } else if (pattern.substr(position + 1).starts_with(symbol)) {
            result += symbol;
            ++position;
        } else {
            const std::size_t close = pattern.find('}', position);
            if (symbol == '}' || close == std::string_view::npos) {
                throwBadPattern(pattern);
            }
            result += fill(pattern.substr(position + 1, close - position - 1), args, pattern);
            position = close;
        }
    }
    return result;
}

} // namespace

FormatArg::FormatArg(std::string value) : _text(std::move(value)) {}

FormatArg::FormatArg(std::string_view value) : _text(value) {}

FormatArg::FormatArg(const char* value) : _text(value ? value : "") {}

FormatArg::FormatArg(const EnumType& type, std::int64_t value) : _text(type.nameOf(value)) {}

std::string FormatArg::render(std::string_view pattern) const {
    if (_kind == Kind::Text) {
        return _text;
    }
    const auto standard = asStandard(pattern);
    const auto renderDecimal = [&](const Decimal& number, int naturalDigits) {
        return standard ? renderStandard(number, *standard, naturalDigits) : renderPicture(number, pattern);
    };

    if (_kind == Kind::Signed || _kind == Kind::Unsigned) {
        const auto bits = static_cast<std::uint64_t>(_integer);
        const bool negative = _kind == Kind::Signed && _integer < 0;
        if (pattern.empty()) {
            return negative ? std::to_string(_integer) : std::to_string(bits);
        }
        if (standard && standard->letter == 'X') {
            return renderHex(bits, _byteCount, *standard);
        }
        return renderDecimal(Decimal::fromInteger(negative, negative ? 0 - bits : bits), kIntegerDigits);
    }

    if (std::isnan(_real)) {
        return "NaN";
    }
    if (std::isinf(_real)) {
        return _real < 0 ? "-Infinity" : "Infinity";
    }
    const int naturalDigits = _kind == Kind::Float ? kFloatDigits : kDoubleDigits;
    const int askedDigits = standard && standard->letter == 'G' ? standard->precision.value_or(0) : 0;
    return renderDecimal(Decimal::fromReal(_real, std::max(naturalDigits, askedDigits)), naturalDigits);
}

std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return formatSpan(pattern, {args.begin(), args.size()});
}

std::string formatList(std::string_view pattern, const FormatArgs& args) {
    return formatSpan(pattern, args);
}

} // namespace tw
