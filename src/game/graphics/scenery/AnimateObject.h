#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// When it starts, plays the clip of another object, which may be in another scene.
class AnimateObject : public Component {
    TW_CLASS(AnimateObject, Component);

public:
    std::string gameObjectName;

protected:
    void whenStarted() override;
};

} // namespace tw
