#pragma once

#include "standin/rules/Rules.h"

namespace tw::standin {

/// Fills the table with the commands and listeners of every feature.
void addAllFeatures(Rules& rules);

} // namespace tw::standin
