#include "game/graphics/scenery/MinimumSailsController.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/graphics/ShaderCachedProperties.h"

namespace tw {

TW_TABLE(MinimumSailsController) {
    TW_MEMBERS(WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale);
    TW_OPTIONAL(_sailsMaterial);
}

void MinimumSailsController::whenStarted() {
    for (const Ref<Renderer>& renderer : getComponentsInChildren<Renderer>()) {
        const Ptr<Material> material = renderer->sharedMaterial();
        if (!_sailsMaterial && material && material->shader()->name() == "Tidewell/Sail") {
            _sailsMaterial = material;
        }
    }
}

void MinimumSailsController::frameUpdate() {
    if (!_sailsMaterial) {
        return;
    }
    _localTime += VertexAnimSpeedScale * Time::deltaTime();
    _sailsMaterial->setFloat(ShaderCachedProperties::_LocalTime, _localTime);
    _sailsMaterial->setFloat(ShaderCachedProperties::_FlutterScale, WindStrength * VertexAnimAmpScale);
    _sailsMaterial->setFloat(ShaderCachedProperties::_FlutterFreqScale, VertexAnimFreqScale);
}

} // namespace tw
