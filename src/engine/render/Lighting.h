#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

/// The ambient light and the fog that everything is drawn in.
struct RenderSettings {
    static RenderSettings& current();

    /// What lights faces that look up, and faces that look down.
    Color ambientSky{0.54f, 0.59f, 0.67f};
    Color ambientGround{0.42f, 0.38f, 0.40f};
    /// Straight overhead; the horizon has the colour of the fog.
    Color skyColor{0.25f, 0.62f, 0.88f};
    bool fog = false;
    Color fogColor{0.80f, 0.91f, 0.93f};
    /// At a distance of 1 / density the fog hides about two thirds.
    float fogDensity = 0.004f;
};

/// A scene's own render settings. They hold while the component is enabled, and the one enabled last wins.
class SceneLighting : public Component, public RenderSettings {
    TW_CLASS(SceneLighting, Component);

public:
    void whenFieldsChanged() override;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

/// The sun, shining along its object's +z. The one enabled last wins; without any, a dim overcast light stands in.
class Light : public Component {
    TW_CLASS(Light, Component);

public:
    Color color{1.0f, 0.86f, 0.64f};
    float intensity = 0.62f;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

/// Hands the sun and the render settings to the shaders.
void publishLighting();

} // namespace tw
