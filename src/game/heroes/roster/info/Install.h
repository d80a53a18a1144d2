#pragma once

namespace tw {

/// Lists the components of the hero screen and of the gear window.
void installHeroInfoComponents();

} // namespace tw
