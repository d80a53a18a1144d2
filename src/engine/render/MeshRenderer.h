#pragma once

#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

namespace tw {

/// Draws a rigid mesh. A template gives it a `mesh` ("Models/Barrel#body") or a `primitive`; without a material it is
/// plain lit.
class MeshRenderer : public Renderer {
    TW_CLASS(MeshRenderer, Renderer);

public:
    MeshRenderer();
    ~MeshRenderer() override;

    /// The mesh that was set, else the primitive's.
    const Ptr<Mesh>& mesh() const { return _mesh ? _mesh : primitiveMesh(primitive); }
    void setMesh(Ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    Bounds bounds() const override;

    Primitive primitive = Primitive::None;

protected:
    const Mesh* prepare(const RenderView&, Mat4&, DrawOptions&) override { return mesh().get(); }
    bool hasGeometry() const override { return static_cast<bool>(mesh()); }
    void whenCreated() override;

private:
    Ptr<Mesh> _mesh;
};

} // namespace tw
