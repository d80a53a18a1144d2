#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

/// The scene's gusty wind, which the vegetation shader bends in.
class VertexAnimationController : public Component {
    TW_CLASS(VertexAnimationController, Component);

public:
    Vec3 wind = Vec3::one();
    float windFrequency = 1;
    float flutter = 1;
    /// The share of the wind that comes in gusts.
    float bendAmp = 0.5f;

private:
    void frameUpdate() override;

    Vec4 _time;
};

} // namespace tw
