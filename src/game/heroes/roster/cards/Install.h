#pragma once

namespace tw {

/// Lists the classes of the hero cards and the collection for templates.
void installHeroCards();

} // namespace tw
