/*
 * Groups queued lines by material and copies them into one of two meshes, a submesh to each group.
 * Lines must be rebuilt before `Update`, which reads their arrays only then, and queued again for
 * every `Update`, which empties the queues. Submeshes and `_materials` are filled in the same
 * order, so one index serves both.
 */
#include "game/graphics/lines/LineBatcher.h"

#include "engine/render/Mesh.h"
#include "game/graphics/lines/LineData.h"

namespace tw {

namespace {

void append(MeshData& mesh, const LineData& line) {
    const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), line.Vertices.begin(), line.Vertices.end());
    mesh.normals.insert(mesh.normals.end(), line.Normals.begin(), line.Normals.end());
    mesh.tangents.insert(mesh.tangents.end(), line.Tangents.begin(), line.Tangents.end());
    mesh.uvs.insert(mesh.uvs.end(), line.UV.begin(), line.UV.end());
    for (const Color& color : line.Colors) {
        mesh.colors.push_back(color.toBytes());
    }
    for (const int index : line.Indices) {
        // A line's indices count from its own first vertex: after a line of 4 vertices, the next
        // line's index 0 becomes 4.
        mesh.indices.push_back(firstVertex + index);
    }
}

} // namespace

LineBatcher::LineBatcher() : _meshBuffer{make<tw::Mesh>(), make<tw::Mesh>()} {}

void LineBatcher::AddLine(const Ptr<LineData>& line) {
    const int index = _lines.findIndex([&](const LinesData& entry) { return entry.Material == line->Material; });
    LinesData& entry = index >= 0 ? _lines[index] : _lines.emplace_back(LinesData{line->Material, {}});
    entry.Lines.push_back(line);
}

void LineBatcher::Update() {
    // Our meshes need no hint that they change every frame; edit() marks them for upload.
    MeshData& mesh = _meshBuffer[_currentMeshIndex]->edit();
    // `mesh` stays bound to the buffer picked above, while `Mesh()` now returns the other one.
    _currentMeshIndex = 1 - _currentMeshIndex;
    mesh.clear();
    _materials.clear();
    for (LinesData& entry : _lines) {
        const auto firstIndex = static_cast<int>(mesh.indices.size());
        for (const Ptr<LineData>& line : entry.Lines) {
            append(mesh, *line);
        }
        // The emptied entry stays, so a material with no lines this time still gets a submesh, of
        // zero indices.
        entry.Lines.clear();
        mesh.submeshes.push_back({firstIndex, static_cast<int>(mesh.indices.size()) - firstIndex});
        _materials.push_back(entry.Material);
    }
}

// `Update` must not be called after this, as it would have no mesh to edit.
void LineBatcher::Dispose() {
    _meshBuffer[0].reset();
    _meshBuffer[1].reset();
}

} // namespace tw
