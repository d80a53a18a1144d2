#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace tw {

class Mesh;

/// A shape that rays can hit while the component is enabled. Nothing is simulated.
class Collider : public Component {
    TW_CLASS(Collider, Component);

public:
    static const List<Collider*>& allEnabled();

    /// The distance along a ray in world space. A ray that starts inside a box or a sphere does not hit it.
    std::optional<float> raycast(const Ray& ray) const;
    /// In world space.
    Bounds bounds() const;

protected:
    virtual std::optional<float> intersectLocal(const Ray& ray) const = 0;
    virtual Bounds localBounds() const = 0;

    void whenEnabled() override;
    void whenDisabled() override;
};

class BoxCollider : public Collider {
    TW_CLASS(BoxCollider, Collider);

public:
    Vec3 center;
    Vec3 size = Vec3::one();

protected:
    std::optional<float> intersectLocal(const Ray& ray) const override { return localBounds().intersect(ray); }
    Bounds localBounds() const override { return {center, size}; }
};

class SphereCollider : public Collider {
    TW_CLASS(SphereCollider, Collider);

public:
    Vec3 center;
    float radius = 0.5f;

protected:
    std::optional<float> intersectLocal(const Ray& ray) const override { return ray.intersectSphere(center, radius); }
    Bounds localBounds() const override { return {center, Vec3::one() * (2 * radius)}; }
};

/// The triangles of `mesh`, or else of the mesh renderer on the same object.
class MeshCollider : public Collider {
    TW_CLASS(MeshCollider, Collider);

public:
    Ptr<Mesh> mesh;

protected:
    std::optional<float> intersectLocal(const Ray& ray) const override;
    Bounds localBounds() const override;

private:
    const Mesh* shape() const;
};

} // namespace tw
