/*
 * Keeps track of which scene lighting and which light are in force, and passes their values to the
 * shader globals. Components add themselves to a list when enabled and leave it when disabled; the
 * last entry wins. The settings in force are a copy in `RenderSettings::current()`, so they must
 * be copied again whenever the winner or its fields change, while the light is read afresh at each
 * `publishLighting`.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

constexpr Color kOvercastColor{0.30f, 0.30f, 0.30f};
constexpr Vec3 kTowardsOvercast{-0.36f, 0.8f, -0.48f};

// In the order of enabling. The pointers own nothing, so a component has to leave its list before
// it goes.
List<const RenderSettings*> enabledSettings;
List<Light*> enabledLights;

} // namespace

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

TW_FIELDS(SceneLighting, ambientSky, ambientGround, skyColor, fog, fogColor, fogDensity);
TW_FIELDS(Light, color, intensity);

void SceneLighting::whenEnabled() {
    enabledSettings.push_back(this);
    current() = *this;
}

void SceneLighting::whenDisabled() {
    const RenderSettings* own = this;
    // Asked before the removal, which changes the last entry. With A and then B enabled, disabling
    // A leaves B's values alone, while disabling B brings back A's.
    const bool wasInForce = enabledSettings.back() == own;
    enabledSettings.remove(own);
    if (wasInForce) {
        current() = enabledSettings.empty() ? RenderSettings() : *enabledSettings.back();
    }
}

void SceneLighting::whenFieldsChanged() {
    if (!enabledSettings.empty() && enabledSettings.back() == this) {
        current() = *this;
    }
}

void Light::whenEnabled() {
    enabledLights.push_back(this);
}

void Light::whenDisabled() {
    enabledLights.remove(this);
}

void publishLighting() {
    static const ShaderProperty sunDirection = "tw_SunDirection";
    static const ShaderProperty sunColor = "tw_SunColor";
    static const ShaderProperty ambientSky = "tw_AmbientSky";
    static const ShaderProperty ambientGround = "tw_AmbientGround";
    static const ShaderProperty sunShines = "tw_SunShines";
    static const ShaderProperty skyColor = "tw_SkyColor";
    static const ShaderProperty fogColor = "tw_FogColor";
    static const ShaderProperty fog = "tw_Fog";

    const Light* sun = enabledLights.empty() ? nullptr : enabledLights.back();
    const RenderSettings& settings = RenderSettings::current();
    PropertyBlock& globals = Shader::globals();
    // A light shines along its forward axis, so the way towards the sun is the opposite.
    globals.setVector(sunDirection, {sun ? -sun->transform()->forward() : kTowardsOvercast, 0});
    globals.setFloat(sunShines, sun ? 1 : 0);
    globals.setColor(skyColor, settings.skyColor);
    globals.setColor(sunColor, sun ? sun->color * sun->intensity : kOvercastColor);
    globals.setColor(ambientSky, settings.ambientSky);
    globals.setColor(ambientGround, settings.ambientGround);
    globals.setColor(fogColor, settings.fogColor);
    // x is the density and y the switch, 1 or 0; the rest is unused.
    globals.setVector(fog, {settings.fogDensity, settings.fog ? 1.0f : 0.0f, 0, 0});
}

} // namespace tw
