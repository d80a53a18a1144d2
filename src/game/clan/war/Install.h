#pragma once

namespace tw {

/// The classes of the clan wars' windows, the league's and the bosses'.
void installClanWarComponents();

} // namespace tw
