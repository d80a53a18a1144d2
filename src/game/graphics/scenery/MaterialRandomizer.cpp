/*
 * Picks a random speed for the material of the Graphic on the same object and passes time values
 * to the shaders each frame. Without a Graphic or a material both steps do nothing.
 */
#include "game/graphics/scenery/MaterialRandomizer.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "game/graphics/ShaderCachedProperties.h"
#include "game/graphics/VisualRandom.h"

namespace tw {

TW_FIELDS(MaterialRandomizer, rnd2_1, rnd2_2);

void MaterialRandomizer::randomize() {
    const Ref<Graphic> image = getComponent<Graphic>();
    // Assigned even when null, so a second call never keeps an outdated material.
    _mat = image ? image->material() : nullptr;
    if (_mat) {
        _mat->setFloat(ShaderCachedProperties::_AnimTex2_Speed, visualRandom().range(rnd2_1, rnd2_2));
    }
}

void MaterialRandomizer::frameUpdate() {
    if (_mat) {
        Shader::globals().setFloat(ShaderCachedProperties::_TimeSinceStartup, Time::realtime());
        _mat->setFloat(ShaderCachedProperties::_UnscaledTime, Time::timeScale());
    }
}

} // namespace tw
