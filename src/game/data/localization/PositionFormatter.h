#pragma once

#include <string>

/// Places in a ranking, in the current locale.
namespace tw::PositionFormatter {

/// "23rd", "23." in German, "23°" in Italian, "第23名" in Chinese.
std::string FormatPosition(int value);
/// What follows the number: "rd", "e" in French, "名" in Chinese.
std::string PositionEnding(int value);

} // namespace tw::PositionFormatter
