#pragma once

#include "game/data/heroes/gear/GearWrapper.h"

/// What all views of gear share.
namespace tw::GearHelper {

/// The item's localized description, with the numbers of its attributes or its ability filled in.
std::string getSpecialDescription(const GearWrapper& gear, bool onTooltip);

/// Higher tiers first, then by faction and id: negative, zero or positive.
int compareTierFactionIdent(const GearWrapper& first, const GearWrapper& second);

} // namespace tw::GearHelper
