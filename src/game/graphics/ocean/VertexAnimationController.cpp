/*
 * Advances four sine phases at unequal rates and publishes their mean as a gust between 0 and 1.
 */
#include "game/graphics/ocean/VertexAnimationController.h"

#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/graphics/ShaderCachedProperties.h"

namespace tw {

TW_FIELDS(VertexAnimationController, wind, windFrequency, flutter, bendAmp);

void VertexAnimationController::frameUpdate() {
    constexpr Vec4 kGustRates(1.975f, 0.793f, 0.375f, 0.193f);
    _time = _time + kGustRates * (Time::deltaTime() * windFrequency);
    const float gust =
        (std::sin(_time.x) + std::sin(_time.y) + std::sin(_time.z) + std::sin(_time.w)) / 4 * 0.5f + 0.5f;
    // With `bendAmp` at 0.5 the wind swings between half and full strength, as the steady share
    // never drops out.
    Shader::globals().setVector(ShaderCachedProperties::_Wind, {wind * (1 - bendAmp) + wind * gust * bendAmp, flutter});
    Shader::globals().setFloat(ShaderCachedProperties::_FlutterFreqScale, windFrequency);
}

} // namespace tw
