#pragma once

#include "base/Event.h"
#include "engine/math/Geometry.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace tw {

class Material;
class Mesh;
struct DrawOptions;

/// A component that cameras draw: a mesh with one material for each submesh.
class Renderer : public Component, public Drawable {
    TW_CLASS(Renderer, Component);

public:
    Renderer();
    ~Renderer() override;

    /// The materials as they are, which other renderers may use too.
    const List<Ptr<Material>>& sharedMaterials() const { return _materials; }
    Ptr<Material> sharedMaterial() const;
    void setSharedMaterials(List<Ptr<Material>> materials);
    void setSharedMaterial(Ptr<Material> material);

    /// This renderer's own materials: the first call replaces the shared ones by copies named "... (Instance)".
    const List<Ptr<Material>>& materials();
    Ptr<Material> material();
    /// Drops the renderer's own copies and goes back to what they were made from.
    void releaseMaterialCopies();

    /// In world space.
    virtual Bounds bounds() const = 0;

    /// A hosted renderer is left alone by cameras: a canvas draws it among its graphics with `drawHosted`.
    void setHosted(bool hosted) { _hosted = hosted; }
    bool isHosted() const { return _hosted; }
    void drawHosted(const RenderView& view);

    void collect(const RenderView& view, DrawList& list) override;
    void draw(const RenderView& view, int part) override;
    void whenFieldsChanged() override;

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Drawn only for a view that sees above its horizon: a sky, which the world hides everywhere below it.
    bool onlyAboveHorizon = false;
    /// Raised for each camera that sees this renderer, before the camera draws anything; see `Camera::current`.
    Event<> onWillRender;

protected:
    /// The mesh for this view, or null. May change the matrix, which starts as the object's, and the options.
    virtual const Mesh* prepare(const RenderView& view, Mat4& objectToWorld, DrawOptions& options) = 0;
    /// False when there is nothing to draw at present.
    virtual bool hasGeometry() const = 0;

    void whenEnabled() override { setListed(true); }
    void whenDisabled() override { setListed(false); }

private:
    void drawSeenPieces(const RenderView& view, const Mesh& mesh, int submesh, const Material& material,
                        const Mat4& objectToWorld, DrawOptions& options);
    /// Whatever faces the device culls: in as many draws as there are runs of pieces in view.
    void drawSeenRuns(const Frustum& frustum, const Mesh& mesh, int submesh, const Material& material,
                      const Mat4& objectToWorld, DrawOptions& options);

    struct Copy {
        Ptr<Material> copy;
        Ptr<Material> original;
    };

    List<Ptr<Material>> _materials;
    /// A template's short way to write a single material.
    Ptr<Material> _authoredMaterial;
    List<Copy> _copies;
    bool _hosted = false;
    /// Of the last draw, kept for its memory.
    std::vector<std::uint32_t> _seenIndices;
};

} // namespace tw
