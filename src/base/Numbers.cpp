/*
 * Rounds in floating point first and then converts through one range check, so that a value that
 * does not fit throws before the cast. saturateToInt clamps instead of throwing. The 64-bit
 * division and remainder share a check for zero and handle -1 apart.
 */
#include "base/Numbers.h"

#include "base/Error.h"
#include "base/Format.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tw {

namespace {

template <class Integer>
Integer checkedWhole(double whole) {
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // The lowest value is a power of two and exact as a double, while the highest 64-bit one is
    // not, so the upper bound is the negated lowest, excluded. Not-a-number fails both comparisons
    // and throws too.
    if (!(whole >= kLowest && whole < -kLowest)) {
        throw Error(format("{0} does not fit a {1}-bit integer", whole, sizeof(Integer) * 8));
    }
    return static_cast<Integer>(whole);
}

void checkDivisor(std::int64_t divisor) {
    if (divisor == 0) {
        throw Error("Division by zero");
    }
}

} // namespace

double roundHalfEven(double value) {
    // Follows the current floating-point rounding mode, which by default sends halves to even.
    return std::nearbyint(value);
}

float roundHalfEven(float value) {
    return std::nearbyint(value);
}

double roundToDigits(double value, int fractionDigits) {
    const double scale = std::pow(10.0, fractionDigits);
    // With two digits, 0.125 becomes 12.5, then 12, then 0.12.
    return roundHalfEven(value * scale) / scale;
}

int roundToInt(double value) {
    return checkedWhole<int>(roundHalfEven(value));
}

int floorToInt(double value) {
    return checkedWhole<int>(std::floor(value));
}

int ceilToInt(double value) {
    return checkedWhole<int>(std::ceil(value));
}

int truncateToInt(double value) {
    return checkedWhole<int>(std::trunc(value));
}

std::int64_t roundToLong(double value) {
    return checkedWhole<std::int64_t>(roundHalfEven(value));
}

std::int64_t floorToLong(double value) {
    return checkedWhole<std::int64_t>(std::floor(value));
}

std::int64_t ceilToLong(double value) {
    return checkedWhole<std::int64_t>(std::ceil(value));
}

std::int64_t truncateToLong(double value) {
    return checkedWhole<std::int64_t>(std::trunc(value));
}

int saturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number would pass through clamp unchanged, as it is neither below nor above a bound,
    // so it is caught before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(clamp(value, Limits::min(), Limits::max()));
}

int narrowToInt(std::int64_t value) {
    if (!std::in_range<int>(value)) {
        throw Error(format("{0} does not fit a 32-bit integer", value));
    }
    return static_cast<int>(value);
}

// The processor traps on the lowest integer divided by -1, so that divisor never reaches it.
std::int64_t divideLong(std::int64_t dividend, std::int64_t divisor) {
    checkDivisor(divisor);
    // Negating as unsigned wraps without overflow, so the lowest integer gives itself back.
    return divisor == -1 ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(dividend)) : dividend / divisor;
}

std::int64_t remainderLong(std::int64_t dividend, std::int64_t divisor) {
    checkDivisor(divisor);
    return divisor == -1 ? 0 : dividend % divisor;
}

} // namespace tw
