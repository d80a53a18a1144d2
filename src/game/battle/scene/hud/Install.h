#pragma once

namespace tw {

/// Lists the components of the battle screen, its tactics and its gestures for content to name.
void installBattleHud();

} // namespace tw
