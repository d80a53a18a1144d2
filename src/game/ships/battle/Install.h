#pragma once

namespace tw {

/// The classes of the clan war's sea.
void installShipBattleComponents();

} // namespace tw
