/*
 * Collects the quads of a canvas in one mesh and splits them into few draws, each with one
 * material and texture, without changing what is painted over what. The order of use is clear,
 * then add in painting order, then finish, then draw. Adding appends vertices and picks a batch
 * for each run of quads, and finish writes the indices batch by batch, since the quads of a batch
 * need not be neighbours in the mesh. Batches may also merge materials that draw alike, and
 * materialsParted tells whether later changes to the materials have made that grouping or the
 * stored vertex values out of date.
 */
#include "engine/ui/draw/CanvasBatches.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/UiMaterials.h"

#include <algorithm>
#include <cstring>

namespace tw {
namespace {

/// These two keep the search for a draw to join cheap however large the canvas is.
constexpr std::size_t kBatchesLookedBack = 8;
constexpr std::size_t kAreasCompared = 256;

// Needs at least one quad, as the first corner starts both extremes.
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

bool holdTheSameApartFrom(const Material& a, const Material& b, const std::vector<ShaderProperty>& apart) {
    PropertyBlock ours = a;
    PropertyBlock theirs = b;
    for (const ShaderProperty property : apart) {
        // Writing the same value into both copies makes the property equal on each side, even
        // where only one of them had it set. The materials themselves are not touched.
        ours.setVector(property, {});
        theirs.setVector(property, {});
    }
    return ours.holdsTheSame(theirs);
}

/// Two materials alike draw the same pixels, so a draw may take the quads of both.
bool drawsAlike(const Material& a, const Material& b) {
    if (a.shader() != b.shader() || !(a.state == b.state)) {
        return false;
    }
    // These properties travel in the vertices, so materials that differ in nothing else can still
    // share a draw.
    const std::vector<ShaderProperty>& carried = a.shader()->vertexValues();
    return a.holdsTheSame(b) || (!carried.empty() && holdTheSameApartFrom(a, b, carried));
}

/// As a draw reads it.
Vec4 valueOf(const Material& material, ShaderProperty property) {
    // The first block that has the property wins: the material's own value, then the global one,
    // then the shader's default. A property found nowhere reads as zero.
    const PropertyBlock* blocks[] = {&material, &Shader::globals(), &material.shader()->defaults()};
    for (const PropertyBlock* block : blocks) {
        if (const Vec4* value = block->findVector(property)) {
            return *value;
        }
    }
    return {};
}

std::array<Vec4, 2> carriedValuesOf(const Material& material) {
    const std::vector<ShaderProperty>& carried = material.shader()->vertexValues();
    std::array<Vec4, 2> values{};
    // A vertex has two places for carried values, the tangent and the normal, so at most two are
    // read.
    for (std::size_t i = 0; i < std::min(carried.size(), values.size()); ++i) {
        values[i] = valueOf(material, carried[i]);
    }
    return values;
}

bool sameBits(const std::array<Vec4, 2>& a, const std::array<Vec4, 2>& b) {
    // Comparing bits lets a NaN match itself, where a comparison of numbers would report a change
    // every time.
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

Color premultiplied(Color color) {
    // The product scales alpha too, so alpha is put back: red 1 at alpha 0.5 becomes red 0.5 at
    // alpha 0.5.
    return (color * color.a).withAlpha(color.a);
}

} // namespace

bool CanvasBatches::Batch::covers(const Rect& area) const {
    // The united bounds reject distant areas quickly, but they also span gaps between runs, so the
    // runs' areas are compared one by one. Past the limit the bounds alone decide, which can cost
    // an extra draw but never a wrong order.
    return bounds.overlaps(area) &&
           (areas.size() > kAreasCompared ||
            std::any_of(areas.begin(), areas.end(), [&](const Rect& painted) { return painted.overlaps(area); }));
}

CanvasBatches::CanvasBatches() : _mesh(make<Mesh>()) {}
CanvasBatches::~CanvasBatches() = default;

void CanvasBatches::clear() {
    _batches.clear();
    _carried.clear();
    _mesh->edit().clear();
}

void CanvasBatches::add(std::span<const UiQuad> quads, const Ptr<Material>& material) {
    while (!quads.empty()) {
        std::size_t count = 1;
        // Only neighbours are grouped, to keep the painting order: textures A, A, B, A make runs
        // of 2, 1 and 1. Quads without a texture take the flat material in place of the one passed
        // in.
        while (count < quads.size() && quads[count].texture == quads.front().texture) {
            ++count;
        }
        addRun(quads.first(count), quads.front().texture ? material : UiMaterials::flat());
        quads = quads.subspan(count);
    }
}

// Joining an earlier batch paints the run at that batch's turn, before the batches that follow it.
// The search therefore goes back from the newest and may pass a batch only if nothing in it
// overlaps the area. With batches X and Y, a run fit for X joins it when clear of Y, and otherwise
// starts a new batch. The returned reference holds only until another batch is added.
CanvasBatches::Batch& CanvasBatches::batchFor(const Ptr<Material>& material, Texture* texture, const Rect& area) {
    for (std::size_t back = 1; back <= std::min(_batches.size(), kBatchesLookedBack); ++back) {
        Batch& batch = _batches[_batches.size() - back];
        // A match is tested before overlap, because quads within one batch keep the order in which
        // they were added.
        if (batch.texture.get() == texture && batch.material == material) {
            return batch;
        }
        if (batch.texture.get() == texture && drawsAlike(*batch.material, *material)) {
            if (std::find(batch.alike.begin(), batch.alike.end(), material) == batch.alike.end()) {
                // Remembered so that materialsParted can check later whether this material still
                // draws like the batch's own.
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
    const bool carries = !material->shader()->vertexValues().empty();
    // Once one run carries values, every vertex of the mesh has them.
    if (carries && data.tangents.size() < data.positions.size()) {
        // Vertices added by earlier runs are filled in first, so that index for index the arrays
        // describe the same vertex.
        data.tangents.resize(data.positions.size());
        data.normals.resize(data.positions.size());
    }
    const std::array<Vec4, 2> carried = carries ? carry(material) : std::array<Vec4, 2>{};
    // Once the arrays are in use, runs without values add zeros to keep the lengths equal.
    const bool withValues = carries || !data.tangents.empty();
    // A run is mostly of one colour, as a text's glyphs are, so each colour is turned into bytes once.
    Color last = quads.front().color;
    Color32 color = (premultiply ? premultiplied(last) : last).toBytes();
    for (const UiQuad& quad : quads) {
        // Only the first vertex is noted, as the four corners follow each other; finish builds the
        // indices from it.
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
            if (withValues) {
                data.tangents.push_back(carried[0]);
                // A normal has three components, so the fourth of the second value does not go
                // into the mesh.
                data.normals.push_back(carried[1].xyz());
            }
        }
    }
}

// Values are read once for each material and kept until clear. The entry also records what went
// into the vertices, for materialsParted to compare with. Adding another material can move the
// entries, so the reference should be copied at once, as addRun does.
const std::array<Vec4, 2>& CanvasBatches::carry(const Ptr<Material>& material) {
    const auto found = std::find_if(_carried.begin(), _carried.end(),
                                    [&](const Carried& carried) { return carried.material == material; });
    return found != _carried.end() ? found->values
                                   : _carried.emplace_back(Carried{material, carriedValuesOf(*material)}).values;
}

// Gives each batch one unbroken range of indices, whatever the order of its vertices. If batch A
// has quads at vertices 0 and 8 and batch B one at 4, the indices run 0, 8 and then 4.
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

// True when a merged material no longer draws like its batch's material, or when a carried value
// now reads differently from what the vertices hold. The second can come from a changed global
// value as well, since the values are looked up afresh.
bool CanvasBatches::materialsParted() const {
    const bool parted = std::any_of(_batches.begin(), _batches.end(), [](const Batch& batch) {
        return std::any_of(batch.alike.begin(), batch.alike.end(),
                           [&](const Ptr<Material>& other) { return !drawsAlike(*batch.material, *other); });
    });
    return parted || std::any_of(_carried.begin(), _carried.end(), [](const Carried& carried) {
               return !sameBits(carried.values, carriedValuesOf(*carried.material));
           });
}

void CanvasBatches::draw(const Mat4& canvasToWorld) const {
    // Depth is ignored, so the order of the batches alone decides what lies on top.
    for (const Batch& batch : _batches) {
        DrawOptions options;
        options.range = batch.range;
        options.mainTexture = batch.texture.get();
        options.ignoreDepth = true;
        Graphics::drawMesh(*_mesh, *batch.material, canvasToWorld, options);
    }
}

} // namespace tw
