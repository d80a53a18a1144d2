/*
 * Tests world-space rays against shapes by moving each ray into the collider's local space,
 * letting the shape intersect it there, and scaling the distance back. The enable and disable
 * hooks keep one shared list of colliders, which ray queries walk.
 */
#include "engine/render/physics/Collider.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace tw {

namespace {

List<Collider*> enabledColliders;

} // namespace

TW_TABLE(Collider) {}
TW_FIELDS(BoxCollider, center, size);
TW_FIELDS(SphereCollider, center, radius);
TW_TABLE(MeshCollider) {
    TW_OPTIONAL(mesh);
}

const List<Collider*>& Collider::allEnabled() {
    return enabledColliders;
}

void Collider::whenEnabled() {
    enabledColliders.push_back(this);
}

void Collider::whenDisabled() {
    enabledColliders.remove(this);
}

std::optional<float> Collider::raycast(const Ray& ray) const {
    const Mat4 toLocal = transform()->worldToLocal();
    const Vec3 direction = toLocal.transformVector(ray.direction);
    // The local ray gets length 1, so its distances need converting back. On an object scaled by
    // 2, a world direction of length 1 becomes 0.5 long, and a local hit at 3 lies 3 / 0.5 = 6
    // away in the world.
    const float stretch = direction.length();
    if (stretch == 0) {
        return std::nullopt;
    }
    const std::optional<float> distance = intersectLocal({toLocal.transformPoint(ray.origin), direction / stretch});
    // An empty optional compares as less than a number, so a miss and a distance of 0 or less both
    // give no hit.
    return distance > 0.0f ? std::optional(*distance / stretch) : std::nullopt;
}

Bounds Collider::bounds() const {
    return localBounds().transformed(transform()->localToWorld());
}

const Mesh* MeshCollider::shape() const {
    if (mesh) {
        return mesh.get();
    }
    const Ref<MeshRenderer> renderer = getComponent<MeshRenderer>();
    return renderer ? renderer->mesh().get() : nullptr;
}

Bounds MeshCollider::localBounds() const {
    return shape() ? shape()->bounds() : Bounds();
}

std::optional<float> MeshCollider::intersectLocal(const Ray& ray) const {
    if (!shape() || !localBounds().intersect(ray)) {
        return std::nullopt;
    }
    const MeshData& data = shape()->data();
    const auto corner = [&](std::size_t i) { return data.positions.at(data.indices[i]); };
    std::optional<float> nearest;
    // Adding 2 to the index, rather than subtracting from the unsigned size, keeps an empty list
    // from wrapping round and leaves out an incomplete last triangle.
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::optional<float> distance = ray.intersectTriangle(corner(i), corner(i + 1), corner(i + 2));
        if (distance && (!nearest || distance < nearest)) {
            nearest = distance;
        }
    }
    return nearest;
}

} // namespace tw
