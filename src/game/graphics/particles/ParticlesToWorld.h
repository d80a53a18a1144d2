#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Marks the part of an effect that stays where it began: its object leaves its parent on its first frame.
class ParticlesToWorld : public Component {
    TW_CLASS(ParticlesToWorld, Component);

private:
    void frameUpdate() override;
};

} // namespace tw
