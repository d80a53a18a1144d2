#pragma once

#include "engine/render/Renderer.h"

namespace tw {

class ParticleSystem;
struct MeshData;
struct Particle;

/// A billboard faces the viewer, a stretched one lies along its velocity, a horizontal one lies flat on the ground.
enum class ParticleMode { Billboard, Stretched, Horizontal, Mesh };
TW_ENUM(ParticleMode);

/// Draws the particles of the system on the same object in one call; without a material, as soft dots.
class ParticleRenderer : public Renderer {
    TW_CLASS(ParticleRenderer, Renderer);

public:
    ParticleRenderer();
    ~ParticleRenderer() override;

    Bounds bounds() const override;

    ParticleMode mode = ParticleMode::Billboard;
    /// A stretched particle is longer by the way it covers in this many seconds.
    float stretch = 0.05f;
    Ptr<Mesh> mesh;

protected:
    const Mesh* prepare(const RenderView& view, Mat4& objectToWorld, DrawOptions& options) override;
    bool hasGeometry() const override;
    void whenStarted() override;

private:
    /// From a unit quad, or from `mesh`, to the world.
    Mat4 placement(const RenderView& view, const Mat4& toWorld, const Particle& particle) const;

    Ref<ParticleSystem> _system;
    Ptr<Mesh> _batch;
};

} // namespace tw
