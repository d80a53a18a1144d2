#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

/// The screen of the defence team.
class DefendersScreen : public GUIScreen {
public:
    static void open();
};

} // namespace tw
