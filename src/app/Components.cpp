#include "app/Components.h"

namespace tw {

// Each feature lists its classes with `ComponentClasses::add` in a function of its own folder, called from here.
void installGameComponents() {}

} // namespace tw
