#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Starts the waves of its renderer's shared material at a random phase.
class Waves : public Component {
    TW_CLASS(Waves, Component);

protected:
    void whenStarted() override;
};

} // namespace tw
