#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// The chest's clips call these to play its sounds.
class BoosterChestSound : public Component {
    TW_CLASS(BoosterChestSound, Component);

public:
    void playChestOpen();
    void playChestDrop();
    void playChestHide();
};

} // namespace tw
