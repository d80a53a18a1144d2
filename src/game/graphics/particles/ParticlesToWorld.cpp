/*
 * Detaches its object once, then disables itself to end the updates.
 */
#include "game/graphics/particles/ParticlesToWorld.h"

namespace tw {

TW_TABLE(ParticlesToWorld) {}

void ParticlesToWorld::frameUpdate() {
    object()->setParent(nullptr);
    setEnabled(false);
}

} // namespace tw
