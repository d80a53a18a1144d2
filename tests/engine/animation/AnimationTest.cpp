/*
 * Names the Puppet members that clips can set or call.
 */
#include "AnimationTest.h"

namespace tw {

TW_FIELDS(Puppet, level, caption, note, restart, vanish);

void Puppet::restart() {
    object()->setActive(false);
    object()->setActive(true);
}

} // namespace tw
