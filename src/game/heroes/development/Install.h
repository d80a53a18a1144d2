#pragma once

namespace tw {

/// The windows, screens and scene components of boosters, hero tasks, disassembly and the mercenary market.
void installHeroDevelopmentComponents();

} // namespace tw
