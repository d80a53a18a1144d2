#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Animator;

/// Gives an animator its graph only when the object is made, so that a packaged template can use one from a bundle.
class BundleAnimatorLoader : public Component {
    TW_CLASS(BundleAnimatorLoader, Component);

public:
    Ref<Animator> animator;
    std::string controllerPath;

protected:
    void whenCreated() override;
};

} // namespace tw
