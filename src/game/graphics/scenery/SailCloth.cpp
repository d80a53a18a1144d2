/*
 * Finds a sail material and writes wind values into it each frame; until one is found or given,
 * flutter does nothing.
 */
#include "game/graphics/scenery/SailCloth.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/graphics/ShaderCachedProperties.h"

namespace tw {

void SailCloth::findBelow(const Component& owner) {
    for (const Ref<Renderer>& renderer : owner.getComponentsInChildren<Renderer>()) {
        // The shared material, not a copy for one renderer, so one write moves every sail that
        // uses it.
        const Ptr<Material> material = renderer->sharedMaterial();
        if (material && material->shader()->name() == "Tidewell/Sail") {
            _material = material;
            return;
        }
    }
}

void SailCloth::flutter(float windStrength, float ampScale, float freqScale, float speedScale) {
    if (!_material) {
        return;
    }
    // Summed up by frame, so a new speedScale changes the pace without a jump: at 2, a frame of
    // 0.02 seconds adds 0.04.
    _localTime += speedScale * Time::deltaTime();
    _material->setFloat(ShaderCachedProperties::_LocalTime, _localTime);
    _material->setFloat(ShaderCachedProperties::_FlutterScale, windStrength * ampScale);
    _material->setFloat(ShaderCachedProperties::_FlutterFreqScale, freqScale);
}

} // namespace tw
