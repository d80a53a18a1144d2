/*
 * Registers the particle system and its two renderers with the scene's component classes in one
 * call.
 */
#include "engine/particles/Install.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/ComponentClasses.h"

namespace tw {

void installParticles() {
    ComponentClasses::add<ParticleSystem, ParticleRenderer, TrailRenderer>();
}

} // namespace tw
