#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Lets go of an effect's own material copies when it is destroyed.
class ParticleMaterialDestroyer : public Component {
    TW_CLASS(ParticleMaterialDestroyer, Component);

protected:
    void whenDestroyed() override;
};

} // namespace tw
