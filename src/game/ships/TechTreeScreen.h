#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

/// The screen of a ship's cabins.
class TechTreeScreen : public GUIScreen {
public:
    static void openPlayerShip();
};

} // namespace tw
