#pragma once

#include <string>

namespace tw::BuffPercent {

/// A buff's fraction as a whole percent, cut towards zero. The float error of the product goes first, so that 0.53
/// shows 53 and not the 52 of 52.999996. For what is shown only; the rules use the fraction itself.
int whole(float fraction);
/// Rounded to the nearest whole percent: 0.05 is 5.
int rounded(float fraction);
/// With up to seven significant digits and a point: 0.025 is "2.5", 0.1 is "10".
std::string decimal(float fraction);
/// The percent with its decimals, free of the float error of the product: 0.025 is 2.5.
double percent(float fraction);

} // namespace tw::BuffPercent
