/*
 * Writes one random phase when started; renderers that share the material share the value, so the
 * last to start sets it for all.
 */
#include "game/graphics/ocean/Waves.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/VisualRandom.h"

namespace tw {

TW_TABLE(Waves) {}

void Waves::whenStarted() {
    constexpr float kLongestCycle = 1000;
    const float cycle = visualRandom().range(0, kLongestCycle);
    getComponent<Renderer>()->sharedMaterial()->setFloat(ShaderCachedProperties::_Cycle, cycle);
}

} // namespace tw
