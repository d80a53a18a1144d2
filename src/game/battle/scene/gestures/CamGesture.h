#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Camera;

/// Keeps a camera for the gestures' effects looking exactly as the main camera does.
class CamGesture : public Component {
    TW_CLASS(CamGesture, Component);

private:
    void frameUpdate() override;

    Ref<Camera> _camera;
};

} // namespace tw
