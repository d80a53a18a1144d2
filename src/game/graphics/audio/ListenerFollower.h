#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class Camera;

/// Keeps the sound listener on a target, or else on the main camera.
class ListenerFollower : public Component {
    TW_CLASS(ListenerFollower, Component);

    Ref<SceneObject> followerTarget;
    /// Faces as `rotation` says, in Euler angles, in place of turning with the target.
    bool constRotation = false;
    Vec3 rotation;

private:
    void frameUpdate() override;

    Ref<Camera> _camera;
};

/// Has the listener follow its object from its first frame on.
class ListenerFollowerTarget : public Component {
    TW_CLASS(ListenerFollowerTarget, Component);

    bool isConstantRotation = true;

protected:
    void whenStarted() override;
};

} // namespace tw
