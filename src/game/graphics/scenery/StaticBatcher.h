#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Merges the meshes below its object into a few draw calls whenever it becomes active. Nothing below it may move.
class StaticBatcher : public Component {
    TW_CLASS(StaticBatcher, Component);

protected:
    void whenEnabled() override;
};

} // namespace tw
