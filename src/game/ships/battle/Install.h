#pragma once

namespace tw {

/// The classes of the clan war's sea and of its windows.
void installShipBattleComponents();

} // namespace tw
