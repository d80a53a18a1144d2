#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

/// Sways a camera as on a ship's deck. The object named "Skybox" drifts along and rolls the other way.
class CameraPitching : public Component {
    TW_CLASS(CameraPitching, Component);

public:
    /// The sideways drift in scene units and the roll in degrees, each with its period in seconds.
    float xPositionPitch = 0.02f;
    float xPositionTemp = 6;
    float zRotationPitch = 0.6f;
    float zRotationTemp = 9;

protected:
    void whenStarted() override;
    void whenDestroyed() override { _skybox.sway(0, 0); }

private:
    /// A transform with the local pose that it started from.
    struct Swayed {
        static Swayed from(const Ref<Transform>& transform);
        void sway(float drift, float roll) const;

        Ref<Transform> transform;
        Vec3 startPosition;
        Vec3 startRotation;
    };

    void frameUpdate() override;

    Swayed _camera;
    Swayed _skybox;
    float _deltaTimePositionX = 0;
    float _deltaTimeRotation = 0;
};

} // namespace tw
