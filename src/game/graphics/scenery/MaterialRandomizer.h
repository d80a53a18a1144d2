#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Material;

/// Gives the animated material of the image on its object a speed of its own, and keeps it moving on real time.
class MaterialRandomizer : public Component {
    TW_CLASS(MaterialRandomizer, Component);

public:
    /// The range of the speed.
    float rnd2_1 = 0;
    float rnd2_2 = 0;

protected:
    void whenEnabled() override { randomize(); }
    /// Again, since code that adds this component can set the range only after it was enabled.
    void whenStarted() override { randomize(); }

private:
    void frameUpdate() override;
    void randomize();

    Ptr<Material> _mat;
};

} // namespace tw
