#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

/// Keeps its object, a plane for particles to bounce off, on the scene's ground: the object tagged "ParticlesPlane".
class ParticlesCollisionPlaneController : public Component {
    TW_CLASS(ParticlesCollisionPlaneController, Component);

public:
    void updatePosition();

    Vec3 Offset;

protected:
    void whenEnabled() override;

private:
    void frameUpdate() override { updatePosition(); }

    Ref<SceneObject> _ground;
};

} // namespace tw
