#pragma once

#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace tw {

/// The place of an object: position, rotation and scale relative to its parent. Every object has exactly one. The tree
/// itself (parent, children, sibling order) is on `SceneObject`.
class Transform : public Component {
public:
    TW_CLASS(Transform, Component);

    /// A rectangle derives its position from its anchors, so it overrides these two.
    virtual Vec3 localPosition() const { return _localPosition; }
    virtual void setLocalPosition(Vec3 position);
    Quat localRotation() const { return _localRotation; }
    void setLocalRotation(Quat rotation);
    Vec3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    Vec3 localScale() const { return _localScale; }
    void setLocalScale(Vec3 scale);
    /// Position zero, no rotation, scale one.
    void resetLocalPose();

    Vec3 position() const { return localToWorld().translation(); }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    /// The scale in the world, exact unless an ancestor shears.
    Vec3 worldScale() const;
    void setWorldScale(Vec3 scale);

    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
    /// About the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(_localRotation * Quat::euler(degrees)); }
    void rotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }
    /// Vectors are scaled and turned; directions are only turned.
    Vec3 transformVector(Vec3 local) const { return localToWorld().transformVector(local); }
    Vec3 inverseTransformVector(Vec3 world) const { return worldToLocal().transformVector(world); }
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    /// The parent's transform, or null.
    Transform* parentTransform() const;
    /// Rises whenever the place in the world may have changed: compare it to see whether a cache is stale.
    std::uint32_t worldVersion() const;

    void whenFieldsChanged() override { markPoseChanged(); }

protected:
    /// Call after any change of what `localPosition` returns.
    void markPoseChanged();
    /// The local position, rotation or scale of this very transform changed.
    virtual void whenPoseChanged() {}

private:
    friend class SceneObject;

    void invalidateWorld();

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::one();
    mutable Mat4 _localToWorld;
    mutable std::uint32_t _worldVersion = 0;
    mutable bool _worldStale = true;
};

} // namespace tw
