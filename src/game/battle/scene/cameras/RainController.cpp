/*
 * Builds a stack of streak meshes once at the start and then only moves them. Every frame lowers
 * each slab and puts one that has left the bottom back on top. The slabs are children of this
 * object, so moving it to the followed object carries the whole rain along without disturbing
 * their fall.
 */
#include "game/battle/scene/cameras/RainController.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/graphics/VisualRandom.h"

namespace tw {
namespace {

constexpr float kStreakSlimness = 0.09f;

} // namespace

TW_TABLE(RainController) {
    TW_MEMBERS(NumberOfParticles, BUFFER_LENGTH, Size, FallingSpeed, ParticleSize, FlakeRandom, Material);
    TW_OPTIONAL(followObject);
}

RainController::RainController() = default;
RainController::~RainController() = default;

void RainController::whenStarted() {
    for (int index = 0; index < BUFFER_LENGTH; ++index) {
        const Ref<SceneObject> slab = SceneObject::create(format("Rain{0}", index), object());
        slab->transform()->setLocalPosition({0, index * Size.y, 0});
        const Ref<MeshRenderer> renderer = slab->addComponent<MeshRenderer>();
        // Each slab gets a mesh of its own, so the random streaks differ from slab to slab; the
        // material is shared.
        renderer->setMesh(buildMesh());
        renderer->setSharedMaterial(Material);
        _slabs.push_back(slab);
    }
}

void RainController::frameUpdate() {
    for (const Ref<SceneObject>& slab : _slabs) {
        Vec3 position = slab->transform()->localPosition();
        position.y -= FallingSpeed * Time::deltaTime();
        // With two slabs of height 10 at 0 and 10, the lower one passes -10 just as the other
        // reaches 0, and goes back to 10, directly above it.
        if (position.y < -Size.y) {
            position.y = Size.y * (BUFFER_LENGTH - 1);
        }
        slab->transform()->setLocalPosition(position);
    }
}

void RainController::lateUpdate() {
    if (!followObject) {
        return;
    }
    const Vec3 target = followObject->transform()->position();
    const Vec3 offset = target - transform()->position();
    // With a width of 10, the sides are 5 from the centre and the jump comes beyond 3. Height
    // alone never causes a jump, but a jump takes over the height as well.
    const Vec3 inner = Size * (0.5f - BorderDistancePercent);
    if (std::abs(offset.x) > inner.x || std::abs(offset.z) > inner.z) {
        transform()->setPosition(target);
    }
}

Ptr<Mesh> RainController::buildMesh() const {
    const Ref<Camera> camera = Camera::main();
    const Quat view = camera ? camera->transform()->rotation() : Quat();
    // Half the width, turned to face the camera as it stands now; the mesh is not rebuilt when the
    // camera turns later. A particle size of 0.2 gives streaks 0.036 wide.
    const Vec3 across = view * Vec3::right() * (ParticleSize * kStreakSlimness);
    Random& random = visualRandom();
    MeshData mesh;
    for (int streak = 0; streak < NumberOfParticles; ++streak) {
        const Vec3 corner{Size.x * random.nextFloat(), Size.y * random.nextFloat(), Size.z * random.nextFloat()};
        // Centres the slab on its own origin: with a size of 10, a draw of 0.25 gives -2.5.
        const Vec3 centre = corner - Size * 0.5f;
        // Streaks stand upright whatever the camera's pitch. Being half the length, 0.2 plus up to
        // 0.1 makes them 0.4 to 0.6 long.
        const Vec3 along = Vec3::up() * (ParticleSize + random.nextFloat() * FlakeRandom);
        // Drawn once per streak and given to all four corners, so it is constant across the quad.
        const Vec2 variant{4.0f * random.next(-2, 2), static_cast<float>(random.next(-1, 1))};
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            mesh.positions.push_back(centre + across * (2 * uv.x - 1) + along * (2 * uv.y - 1));
            mesh.normals.push_back(view * -Vec3::forward());
            mesh.uvs.push_back(uv);
            mesh.uvs2.push_back(variant);
        }
        // Two triangles over the four corners just added; the streak with index 3 starts at vertex
        // 12 and uses 12, 13, 14 and 12, 14, 15.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return make<Mesh>(std::move(mesh));
}

} // namespace tw
