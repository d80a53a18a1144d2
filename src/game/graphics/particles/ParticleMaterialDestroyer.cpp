/*
 * `ParticleAnimator` inherits this cleanup, so a derived class that overrides `whenDestroyed` must
 * call this version too.
 */
#include "game/graphics/particles/ParticleMaterialDestroyer.h"

#include "engine/render/Renderer.h"

namespace tw {

TW_TABLE(ParticleMaterialDestroyer) {}

void ParticleMaterialDestroyer::whenDestroyed() {
    for (const Ref<Renderer>& renderer : getComponentsInChildren<Renderer>(true)) {
        renderer->releaseMaterialCopies();
    }
}

} // namespace tw
