#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

/// Shows the weather of a battle's modification in its arena: "fog", "poison_gas" or "rain". The template
/// "Graphics/Weather" has all three.
class ModificationEnvironment : public Component {
    TW_CLASS(ModificationEnvironment, Component);

public:
    /// Any other name, and none, changes nothing.
    void setupEnvironment(const std::optional<std::string>& modificationName);
    void setDefault();

    Ref<SceneObject> rainEnvironment;
    Ref<SceneObject> poisonEnvironment;
    Ref<SceneObject> sun;
    bool fogAvailable = true;
    Color fogColor;
    float fogDensity = 0;
    Color poisonColor;
    float poisonDensity = 0;

protected:
    void whenDestroyed() override;

private:
    struct Fog {
        Color color;
        float density;
    };

    void setupFog();
    void setupPoison();
    void setupRain();

    /// The arena's own fog, from the first set-up until it is restored. Noted once, so that a second weather does not
    /// take the first one's fog for the arena's; empty, so that a reset with nothing noted leaves the fog alone.
    std::optional<Fog> _defaultFog;
};

} // namespace tw
