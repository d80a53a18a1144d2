#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// At the levels that allow it, runs at 60 frames a second while the screen is touched and sinks back to 30 after.
class DynamicFramerateController : public Component {
    TW_CLASS(DynamicFramerateController, Component);

private:
    static constexpr int kRestingRate = 30;
    static constexpr int kTouchedRate = 60;

    void frameUpdate() override;

    int _fpsCounter = kRestingRate;
};

} // namespace tw
