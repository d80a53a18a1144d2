#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/draw/UiMesh.h"

namespace tw {

class Material;

/// Collects quads in painting order and merges them into as few draws as give the same picture: a quad joins an
/// earlier draw of its texture and of its material, or of one alike in shader, state and values, when nothing painted
/// since lies under it. The values that a shader takes on its vertices go there, so materials that differ in them
/// alone are alike.
class CanvasBatches {
public:
    CanvasBatches();
    ~CanvasBatches();

    void clear();
    void add(std::span<const UiQuad> quads, const Ptr<Material>& material);
    /// Makes the mesh. Call it after the last `add`.
    void finish();
    void draw(const Mat4& canvasToWorld) const;

    bool empty() const { return _batches.empty(); }
    /// Whether a material that joined a draw of another has since been changed apart from it, or one has changed values
    /// that its quads carry on their vertices: the quads must then be batched again.
    bool materialsParted() const;

private:
    struct Batch {
        Ptr<Material> material;
        /// Other materials whose quads joined, alike when they did.
        std::vector<Ptr<Material>> alike;
        Ptr<Texture> texture;
        std::vector<std::uint32_t> firstVertices;
        Rect bounds;
        std::vector<Rect> areas;
        IndexRange range;

        bool covers(const Rect& area) const;
    };

    /// A material's values that went onto vertices, as they were then.
    struct Carried {
        Ptr<Material> material;
        std::array<Vec4, 2> values;
    };

    void addRun(std::span<const UiQuad> quads, const Ptr<Material>& material);
    const std::array<Vec4, 2>& carry(const Ptr<Material>& material);
    Batch& batchFor(const Ptr<Material>& material, Texture* texture, const Rect& area);

    std::vector<Batch> _batches;
    std::vector<Carried> _carried;
    Ptr<Mesh> _mesh;
};

} // namespace tw
