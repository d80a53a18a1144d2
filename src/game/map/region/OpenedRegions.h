#pragma once

#include "base/List.h"

namespace tw {

struct GOPlayer;

/// The ids of the regions that the player has opened, the tutorial aside, sorted as text.
List<std::string> openedRegions(const GOPlayer& player);

} // namespace tw
