#pragma once

#include "base/List.h"

#include <string>

/// The engine's named quality configurations, and what it knows of the device's strength.
namespace tw::QualitySettings {

/// From the cheapest up.
const List<std::string>& names();
int level();
/// Throws for an index outside `names`.
void setLevel(int index);
/// The share of their steady rate that particle systems emit at this level; bursts are always whole.
float particleShare();

/// 0 when there is no graphics device; a software rasteriser scores 1 and a strong device 5 or more.
float rateDevice();

} // namespace tw::QualitySettings
