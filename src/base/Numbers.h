#pragma once

// Arithmetic that the language leaves undefined or rounds another way. Conversions to an integer throw on a value
// that is out of range or not a number, and integer division throws on zero. Interpolation and angles are in
// engine/math/Scalar.h.

#include <cstdint>
#include <type_traits>

namespace tw {

/// To the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
float roundHalfEven(float value);
double roundToDigits(double value, int fractionDigits);

/// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);
/// Drops the fraction toward zero.
int truncateToInt(double value);
std::int64_t roundToLong(double value);
std::int64_t floorToLong(double value);
std::int64_t ceilToLong(double value);
std::int64_t truncateToLong(double value);
/// Drops the fraction, stops at the ends of the range and gives 0 for not-a-number: for values that are only shown.
int saturateToInt(double value);
int narrowToInt(std::int64_t value);

std::int64_t divideLong(std::int64_t dividend, std::int64_t divisor);
std::int64_t remainderLong(std::int64_t dividend, std::int64_t divisor);

/// Integer division toward zero.
template <class A, class B>
requires std::is_integral_v<A> && std::is_integral_v<B> std::common_type_t<A, B> divide(A dividend, B divisor) {
    return static_cast<std::common_type_t<A, B>>(
        divideLong(static_cast<std::int64_t>(dividend), static_cast<std::int64_t>(divisor)));
}

/// The remainder of `divide`; it has the sign of the dividend.
template <class A, class B>
requires std::is_integral_v<A> && std::is_integral_v<B> std::common_type_t<A, B> modulo(A dividend, B divisor) {
    return static_cast<std::common_type_t<A, B>>(
        remainderLong(static_cast<std::int64_t>(dividend), static_cast<std::int64_t>(divisor)));
}

/// Unlike std::clamp this is defined when the bounds cross: the lower one is tested first.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

} // namespace tw
