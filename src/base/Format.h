#pragma once

// Text from patterns and numbers, the same under every locale of the process.
//
//     format("{0} has {1:N0} gold ({2:0.##}%)", name, 12500, 2.5f)   // "Ann has 12,500 gold (2.5%)"
//
// A placeholder is {index[,width][:pattern]}; a negative width pads on the right, and "{{" and "}}" are plain braces.
// Number patterns are a letter with an optional precision (D2, X2, F1, N0, P0, G7) or a picture made of "0", "#", "."
// and "," among literal characters ("00", "0.##", "#,0", "### ### ###"). Halves round away from zero, as people expect
// of a displayed number. Without a pattern a float shows up to 7 significant digits and a double up to 15.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tw {

class EnumType;

/// One argument of `format`: a number, a truth value ("True", "False"), text, a `TW_ENUM` member (its name), anything
/// with a `toString()` method, or an optional of these (absent shows as nothing). It owns its value, so it can be kept.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(std::nullopt_t) {}
    FormatArg(std::string value);
    FormatArg(std::string_view value);
    FormatArg(const char* value);
    FormatArg(float value) : _kind(Kind::Float), _real(value) {}
    FormatArg(double value) : _kind(Kind::Double), _real(value) {}

    template <std::integral T>
    FormatArg(T value) {
        if constexpr (std::same_as<T, bool>) {
            _text = value ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            _text.assign(1, value);
        } else {
            _kind = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
            _byteCount = sizeof(T);
            _integer = static_cast<std::int64_t>(value);
        }
    }

    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    template <class T>
    requires requires(const T& value) { value.toString(); }
    FormatArg(const T& value) : FormatArg(value.toString()) {}

    template <class E>
    requires std::is_enum_v<E> FormatArg(E value)
        : FormatArg(describeType(static_cast<E*>(nullptr)), static_cast<std::int64_t>(value)) {}

    /// The value under a number pattern; text ignores the pattern.
    std::string render(std::string_view pattern = {}) const;

private:
    enum class Kind : std::uint8_t { Text, Signed, Unsigned, Float, Double };

    FormatArg(const EnumType& type, std::int64_t value);

    Kind _kind = Kind::Text;
    std::uint8_t _byteCount = 0;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
};

using FormatArgs = std::vector<FormatArg>;

/// `format` for arguments gathered at run time. Throws on a malformed pattern or an index without an argument.
std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args);
std::string formatList(std::string_view pattern, const FormatArgs& args);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

/// One value as text: `toString(2.5f)`, `toString(7, "00")`.
inline std::string toString(const FormatArg& value, std::string_view pattern = {}) {
    return value.render(pattern);
}

} // namespace tw
