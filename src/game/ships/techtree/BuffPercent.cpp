#include "game/ships/techtree/BuffPercent.h"

#include "base/Format.h"
#include "base/Numbers.h"

#include <cmath>

namespace tw {
namespace {

/// Far finer than any buff's step, far coarser than a float's error at these sizes.
constexpr double kPrecision = 1e4;

double percentOf(float fraction) {
    return std::round(static_cast<double>(fraction) * 100.0 * kPrecision) / kPrecision;
}

} // namespace

int BuffPercent::whole(float fraction) {
    return truncateToInt(percentOf(fraction));
}

int BuffPercent::rounded(float fraction) {
    return roundToInt(percentOf(fraction));
}

double BuffPercent::percent(float fraction) {
    return percentOf(fraction);
}

std::string BuffPercent::decimal(float fraction) {
    return format("{0}", fraction * 100.0f);
}

} // namespace tw
