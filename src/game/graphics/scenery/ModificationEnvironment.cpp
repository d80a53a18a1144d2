/*
 * Switches an arena between its normal look and a battle's weather by changing the global fog
 * settings, a global shader keyword and the active state of scene objects. setupEnvironment notes
 * the present fog and hands over to one set-up method; setDefault undoes what any of them did.
 * Weathers are not cleared by one another, so setDefault belongs between two of them.
 */
#include "game/graphics/scenery/ModificationEnvironment.h"

#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"

namespace tw {

namespace {

constexpr const char* kFogKeyword = "FOGOBERRIDE";

void setFog(Color color, float density) {
    RenderSettings::current().fogColor = color;
    RenderSettings::current().fogDensity = density;
}

void setActiveIfPresent(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

TW_TABLE(ModificationEnvironment) {
    TW_OPTIONAL(rainEnvironment, poisonEnvironment, sun);
    TW_MEMBERS(fogAvailable, fogColor, fogDensity, poisonColor, poisonDensity);
}

void ModificationEnvironment::setupEnvironment(const std::optional<std::string>& modificationName) {
    // Must come before the set-ups, which overwrite the settings read here.
    if (!_defaultFog) {
        _defaultFog = {RenderSettings::current().fogColor, RenderSettings::current().fogDensity};
    }
    if (modificationName == "fog") {
        setupFog();
    } else if (modificationName == "poison_gas") {
        setupPoison();
    } else if (modificationName == "rain") {
        setupRain();
    }
}

void ModificationEnvironment::setupFog() {
    // When fog is not available, the sun stays on too.
    if (fogAvailable) {
        Shader::globals().enableKeyword(kFogKeyword);
        setFog(fogColor, fogDensity);
        setActiveIfPresent(sun, false);
    }
}

void ModificationEnvironment::setupPoison() {
    // Without the poison object, the fog and the sun keep their state.
    if (poisonEnvironment) {
        Shader::globals().enableKeyword(kFogKeyword);
        setFog(poisonColor, poisonDensity);
        poisonEnvironment->setActive(true);
        setActiveIfPresent(sun, false);
    }
}

// Rain leaves the fog and its keyword alone.
void ModificationEnvironment::setupRain() {
    if (rainEnvironment) {
        rainEnvironment->setActive(true);
        setActiveIfPresent(sun, false);
    }
}

void ModificationEnvironment::setDefault() {
    setActiveIfPresent(rainEnvironment, false);
    setActiveIfPresent(poisonEnvironment, false);
    Shader::globals().disableKeyword(kFogKeyword);
    setActiveIfPresent(sun, true);
    // Takes the noted fog and empties the member in one step, so the next set-up notes it afresh.
    if (const std::optional<Fog> fog = std::exchange(_defaultFog, std::nullopt)) {
        setFog(fog->color, fog->density);
    }
}

void ModificationEnvironment::whenDestroyed() {
    // The keyword is global and would outlast this component.
    Shader::globals().disableKeyword(kFogKeyword);
}

} // namespace tw
