#pragma once

#include "base/List.h"
#include "base/Ptr.h"

namespace tw {

class LineData;
class Material;
class Mesh;

/// Joins many lines into one mesh with a submesh for each material.
class LineBatcher : public IDisposable {
public:
    LineBatcher();

    /// Queues the line for the next `Update`.
    void AddLine(const Ptr<LineData>& line);
    void Update();
    /// One frame behind: two meshes alternate, and this is the one that the `Update` before the last one filled.
    const Ptr<tw::Mesh>& Mesh() const { return _meshBuffer[_currentMeshIndex]; }
    const List<Ptr<Material>>& Materials() const { return _materials; }
    void Dispose() override;

private:
    /// No running counts of the queued arrays: the mesh's own arrays grow as the lines are copied in.
    struct LinesData {
        Ptr<tw::Material> Material;
        List<Ptr<LineData>> Lines;
    };

    /// In the order of first appearance, and never removed, so that a submesh keeps its number.
    List<LinesData> _lines;
    Ptr<tw::Mesh> _meshBuffer[2];
    int _currentMeshIndex = 0;
    List<Ptr<Material>> _materials{nullptr};
};

} // namespace tw
