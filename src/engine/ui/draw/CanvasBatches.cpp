#include "engine/ui/draw/CanvasBatches.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/UiMaterials.h"

#include <algorithm>

namespace tw {
namespace {

/// These two keep the search for a draw to join cheap however large the canvas is.
constexpr std::size_t kBatchesLookedBack = 8;
constexpr std::size_t kAreasCompared = 256;

Rect boundsOf(std::span<const UiQuad> quads) {
    Vec2 low = quads.front().corners[0].position.xy();
    Vec2 high = low;
    for (const UiQuad& quad : quads) {
        for (const UiVertex& corner : quad.corners) {
            low = Vec2::min(low, corner.position.xy());
            high = Vec2::max(high, corner.position.xy());
        }
    }
    return Rect::fromMinMax(low, high);
}

/// Two materials alike draw the same pixels, so a draw may take the quads of both.
bool drawsAlike(const Material& a, const Material& b) {
    return a.shader() == b.shader() && a.state == b.state && a.holdsTheSame(b);
}

Color premultiplied(Color color) {
    return (color * color.a).withAlpha(color.a);
}

} // namespace

bool CanvasBatches::Batch::covers(const Rect& area) const {
    return bounds.overlaps(area) &&
           (areas.size() > kAreasCompared ||
            std::any_of(areas.begin(), areas.end(), [&](const Rect& painted) { return painted.overlaps(area); }));
}

CanvasBatches::CanvasBatches() : _mesh(make<Mesh>()) {}
CanvasBatches::~CanvasBatches() = default;

void CanvasBatches::clear() {
    _batches.clear();
    _mesh->edit().clear();
}

void CanvasBatches::add(std::span<const UiQuad> quads, const Ptr<Material>& material) {
    while (!quads.empty()) {
        std::size_t count = 1;
        while (count < quads.size() && quads[count].texture == quads.front().texture) {
            ++count;
        }
        addRun(quads.first(count), quads.front().texture ? material : UiMaterials::flat());
        quads = quads.subspan(count);
    }
}

CanvasBatches::Batch& CanvasBatches::batchFor(const Ptr<Material>& material, Texture* texture, const Rect& area) {
    for (std::size_t back = 1; back <= std::min(_batches.size(), kBatchesLookedBack); ++back) {
        Batch& batch = _batches[_batches.size() - back];
        if (batch.texture.get() == texture && batch.material == material) {
            return batch;
        }
        if (batch.texture.get() == texture && drawsAlike(*batch.material, *material)) {
            if (std::find(batch.alike.begin(), batch.alike.end(), material) == batch.alike.end()) {
                batch.alike.push_back(material);
            }
            return batch;
        }
        if (batch.covers(area)) {
            break;
        }
    }
    return _batches.emplace_back(Batch{material, {}, Ptr<Texture>(texture), {}, area, {}, {}});
}

void CanvasBatches::addRun(std::span<const UiQuad> quads, const Ptr<Material>& material) {
    const Rect area = boundsOf(quads);
    Batch& batch = batchFor(material, quads.front().texture, area);
    batch.bounds = batch.bounds.united(area);
    batch.areas.push_back(area);

    const bool premultiply = material->state.blend == BlendMode::Premultiplied;
    MeshData& data = _mesh->edit();
    // A run is mostly of one colour, as a text's glyphs are, so each colour is turned into bytes once.
    Color last = quads.front().color;
    Color32 color = (premultiply ? premultiplied(last) : last).toBytes();
    for (const UiQuad& quad : quads) {
        batch.firstVertices.push_back(std::uint32_t(data.positions.size()));
        if (!(quad.color == last)) {
            last = quad.color;
            color = (premultiply ? premultiplied(last) : last).toBytes();
        }
        for (const UiVertex& corner : quad.corners) {
            data.positions.push_back(corner.position);
            data.uvs.push_back(corner.uv);
            data.uvs2.push_back(corner.place);
            data.colors.push_back(color);
        }
    }
}

void CanvasBatches::finish() {
    MeshData& data = _mesh->edit();
    for (Batch& batch : _batches) {
        batch.range.first = int(data.indices.size());
        for (const std::uint32_t first : batch.firstVertices) {
            data.addQuadIndices(first, first + 1, first + 2, first + 3);
        }
        batch.range.count = int(data.indices.size()) - batch.range.first;
    }
}

bool CanvasBatches::materialsParted() const {
    return std::any_of(_batches.begin(), _batches.end(), [](const Batch& batch) {
        return std::any_of(batch.alike.begin(), batch.alike.end(),
                           [&](const Ptr<Material>& other) { return !drawsAlike(*batch.material, *other); });
    });
}

void CanvasBatches::draw(const Mat4& canvasToWorld) const {
    for (const Batch& batch : _batches) {
        DrawOptions options;
        options.range = batch.range;
        options.mainTexture = batch.texture.get();
        options.ignoreDepth = true;
        Graphics::drawMesh(*_mesh, *batch.material, canvasToWorld, options);
    }
}

} // namespace tw
