#include "game/graphics/scenery/MinimumSailsController.h"

namespace tw {

TW_FIELDS(MinimumSailsController, WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale);

void MinimumSailsController::whenStarted() {
    _cloth.findBelow(*this);
}

void MinimumSailsController::frameUpdate() {
    _cloth.flutter(WindStrength, VertexAnimAmpScale, VertexAnimFreqScale, VertexAnimSpeedScale);
}

} // namespace tw
