#pragma once

#include "engine/scene/Component.h"
#include "game/graphics/scenery/SailCloth.h"

namespace tw {

/// Flutters the sails of a ship that is only scenery. All sails of the same material move together.
class MinimumSailsController : public Component {
    TW_CLASS(MinimumSailsController, Component);

public:
    float WindStrength = 0;
    float VertexAnimAmpScale = 1;
    float VertexAnimFreqScale = 1;
    float VertexAnimSpeedScale = 1;
    /// Found among the sails below when the scene names none.
    Ptr<Material> _sailsMaterial;

protected:
    void whenStarted() override;

private:
    void frameUpdate() override;

    SailCloth _cloth;
};

} // namespace tw
