#pragma once

#include "engine/render/Renderer.h"

namespace tw {

/// Draws a mesh that bones and blend shapes deform. With bones it goes wherever they go, whatever its own transform.
class SkinnedMeshRenderer : public Renderer {
    TW_CLASS(SkinnedMeshRenderer, Renderer);

public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    const Ptr<Mesh>& mesh() const { return _mesh; }
    void setMesh(Ptr<Mesh> mesh);

    /// From 0 to 100. Both throw when the mesh has no such shape.
    float blendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);

    Bounds bounds() const override;

    /// In the order of the mesh's bind poses.
    List<Ref<Transform>> bones;

protected:
    const Mesh* prepare(const RenderView& view, Mat4& objectToWorld, DrawOptions& options) override;
    bool hasGeometry() const override { return static_cast<bool>(_mesh); }

private:
    void checkBlendShape(int index) const;
    const Mesh& blendedMesh();

    Ptr<Mesh> _mesh;
    List<float> _weights;
    Ptr<Mesh> _blended;
    List<float> _blendedWeights;
    std::vector<Mat4> _boneMatrices;
};

} // namespace tw
