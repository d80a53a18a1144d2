/*
 * Builds the simple shapes in code and shares one mesh of each. Every shape is made of flat grids
 * from `addSurface`, which a function bends into a face, a disc or a sphere; normals are added
 * afterwards. The first call of `primitiveMesh` builds them all, and later calls hand out the same
 * meshes, so an edit to one shows wherever it is used.
 */
#include "engine/render/Primitives.h"

#include "base/Fields.h"
#include "engine/render/Mesh.h"

namespace tw {

namespace {

constexpr int kPlaneCells = 16;
constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 16;

/// A grid over the unit square; `place` bends it into shape. Its front is the side from which u runs right and v up.
template <class Place>
void addSurface(MeshData& mesh, int columns, int rows, Place place) {
    // Indices start after the vertices already there, so that several surfaces fit in one mesh.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
            mesh.positions.push_back(place(uv));
            mesh.uvs.push_back(uv);
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row has columns + 1 vertices. With 2 columns and `first` 0, the cell at row 1,
            // column 1 starts at 4 and uses 4, 7, 8, 5.
            const std::uint32_t corner = first + row * (columns + 1) + column;
            mesh.addQuadIndices(corner, corner + columns + 1, corner + columns + 2, corner + 1);
        }
    }
}

void addFace(MeshData& mesh, Quat turn, float offset, int cells) {
    addSurface(mesh, cells, cells, [&](Vec2 uv) { return turn * Vec3(uv.x - 0.5f, uv.y - 0.5f, -offset); });
    // `resize` fills only the new entries, so faces added earlier keep their normals.
    mesh.normals.resize(mesh.positions.size(), turn * Vec3::back());
}

Ptr<Mesh> makeFace(Quat turn, int cells) {
    MeshData mesh;
    addFace(mesh, turn, 0, cells);
    return make<Mesh>(std::move(mesh));
}

Ptr<Mesh> makeCube() {
    MeshData mesh;
    // Four sides by turning about y, then the two ends by tilting about x. Each face has its own
    // four vertices, which keeps the edges hard.
    for (const Vec2 angles : {Vec2(0, 0), Vec2(0, 90), Vec2(0, 180), Vec2(0, 270), Vec2(90, 0), Vec2(-90, 0)}) {
        addFace(mesh, Quat::euler(Vec3(angles)), 0.5f, 1);
    }
    return make<Mesh>(std::move(mesh));
}

Ptr<Mesh> makeDisc() {
    MeshData mesh;
    // The whole first row lies at the centre, so one triangle of each cell has no area.
    addSurface(mesh, kRoundSegments, 1,
               [](Vec2 uv) { return Quat::euler(0, uv.x * 360, 0) * Vec3(0, 0, uv.y * 0.5f); });
    mesh.normals.assign(mesh.positions.size(), Vec3::up());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Replaces the grid's coordinates by a flat picture seen from above: the centre gets (0.5,
        // 0.5), and the rim at x = 0.5 gets (1, 0.5).
        mesh.uvs[i] = mesh.positions[i].xz() + Vec2(0.5f, 0.5f);
    }
    return make<Mesh>(std::move(mesh));
}

Ptr<Mesh> makeSphere() {
    MeshData mesh;
    // The first and last columns meet in the same places but keep separate vertices, so that u can
    // run from 0 to 1 without jumping back.
    addSurface(mesh, kRoundSegments, kSphereRings,
               [](Vec2 uv) { return Quat::euler(uv.y * 180 - 90, uv.x * -360, 0) * Vec3(0, 0, -0.5f); });
    for (const Vec3& position : mesh.positions) {
        mesh.normals.push_back(position.normalized());
    }
    return make<Mesh>(std::move(mesh));
}

} // namespace

TW_ENUM_VALUES(Primitive, None, Quad, Plane, Disc, Cube, Sphere);

const Ptr<Mesh>& primitiveMesh(Primitive primitive) {
    // Indexed by the enum's value, so the order must match `Primitive`; `None` gives an empty
    // pointer.
    static const Ptr<Mesh> meshes[] = {
        {}, makeFace({}, 1), makeFace(Quat::euler(90, 0, 0), kPlaneCells), makeDisc(), makeCube(), makeSphere(),
    };
    return meshes[static_cast<int>(primitive)];
}

} // namespace tw
