#pragma once

#include <string>

/// Places in a ranking, in the current locale.
namespace tw::PositionFormatter {

/// "23rd"
std::string FormatPosition(int value);
/// "rd"; empty in a locale without endings.
std::string PositionEnding(int value);

} // namespace tw::PositionFormatter
