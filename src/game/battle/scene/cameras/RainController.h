#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class Material;
class Mesh;

/// Rain as a stack of slabs of streaks, which fall and wrap round to the top. The volume jumps to `followObject` when
/// that comes near its sides.
class RainController : public Component {
    TW_CLASS(RainController, Component);

    static constexpr float BorderDistancePercent = 0.2f;

    RainController();
    ~RainController() override;

    /// Streaks in a slab, and slabs.
    int NumberOfParticles = 400;
    int BUFFER_LENGTH = 2;
    /// Of one slab.
    Vec3 Size = Vec3::one();
    float FallingSpeed = 20;
    /// Half a streak's length, and the most that is added to it.
    float ParticleSize = 0.2f;
    float FlakeRandom = 0.1f;
    Ptr<tw::Material> Material;
    Ref<SceneObject> followObject;

protected:
    void whenStarted() override;

private:
    void frameUpdate() override;
    void lateUpdate() override;
    Ptr<Mesh> buildMesh() const;

    List<Ref<SceneObject>> _slabs;
};

} // namespace tw
