/*
 * Passes its wind and scale fields to a SailCloth each frame, after choosing the cloth's material
 * at the start.
 */
#include "game/graphics/scenery/MinimumSailsController.h"

#include "engine/render/Material.h"

namespace tw {

TW_FIELDS(MinimumSailsController, WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale,
          _sailsMaterial);

void MinimumSailsController::whenStarted() {
    // A named material is used whatever its shader; only the search checks that.
    if (_sailsMaterial) {
        _cloth.use(_sailsMaterial);
    } else {
        _cloth.findBelow(*this);
    }
}

void MinimumSailsController::frameUpdate() {
    _cloth.flutter(WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale);
}

} // namespace tw
