#pragma once

#include "game/gui/core/IGUIView.h"

namespace tw {

/// The screen of a region's map. It is ready once its view is and its region has loaded.
class RegionScreen : public virtual IGUIScreen {};

} // namespace tw
