#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

/// The screen on which one hero's cards are turned into another's.
class DisassembleScreen : public GUIScreen {
public:
    static void open();
};

} // namespace tw
