#pragma once

#include "base/Ptr.h"

namespace tw {

class Component;
class Material;

/// The shared material of a ship's sails, whose vertices the wind moves. Scenery ships and sailing ships flutter
/// their cloth alike; all sails of one material move together.
class SailCloth {
public:
    /// Takes the first material with the sail shader among the renderers at and below the component's object.
    void findBelow(const Component& owner);
    /// Takes this one instead, as a scene may name it.
    void use(Ptr<Material> material) { _material = std::move(material); }
    /// Moves the cloth on by this frame's time.
    void flutter(float windStrength, float ampScale, float freqScale, float speedScale);

private:
    Ptr<Material> _material;
    float _localTime = 0;
};

} // namespace tw
