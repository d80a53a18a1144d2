#pragma once

#include "game/gui/core/IGUIView.h"

namespace tw {

/// The screen of a clan war's sea.
class ShipBattle : public virtual IGUIScreen {};

} // namespace tw
