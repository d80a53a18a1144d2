/*
 * Stores a pose relative to the parent and derives the world matrix from it on demand. Setters
 * mark this transform and its descendants stale; the next `localToWorld` recomputes the matrix,
 * refreshing stale ancestors on the way. World setters convert their value to the parent's space
 * and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(Transform, _localPosition, _localRotation, _localScale);

void Transform::setLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        markPoseChanged();
    }
}

void Transform::setLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        markPoseChanged();
    }
}

void Transform::setLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        markPoseChanged();
    }
}

void Transform::resetLocalPose() {
    setLocalPosition({});
    setLocalRotation({});
    setLocalScale(Vec3::one());
}

void Transform::setPosition(Vec3 position) {
    const Transform* parent = parentTransform();
    setLocalPosition(parent ? parent->inverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    const Transform* parent = parentTransform();
    return parent ? parent->rotation() * _localRotation : _localRotation;
}

void Transform::setRotation(Quat rotation) {
    const Transform* parent = parentTransform();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    setLocalRotation((parent ? parent->rotation().inverse() * rotation : rotation).normalized());
}

Vec3 Transform::worldScale() const {
    // Taking the rotation out of the matrix leaves the scale on its diagonal.
    const Mat4 unturned = Mat4::rotate(rotation().inverse()) * localToWorld();
    return {unturned.at(0, 0), unturned.at(1, 1), unturned.at(2, 2)};
}

void Transform::setWorldScale(Vec3 scale) {
    // With a local scale of one, `worldScale` gives what the ancestors contribute. If that is 2
    // and 6 is wanted, the local scale becomes 3. An axis inherited as 0 is not divided.
    setLocalScale(Vec3::one());
    const Vec3 inherited = worldScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (inherited[axis] != 0) {
            scale[axis] /= inherited[axis];
        }
    }
    setLocalScale(scale);
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    // A target at the own position gives no direction, so the rotation stays.
    if (target != position()) {
        setRotation(Quat::lookRotation(target - position(), worldUp));
    }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::angleAxis(degrees, axis);
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

const Mat4& Transform::localToWorld() const {
    if (_worldStale) {
        // The position comes from the virtual getter, since a subclass may derive it instead of
        // using the field.
        const Mat4 local = Mat4::trs(localPosition(), _localRotation, _localScale);
        const Transform* parent = parentTransform();
        _localToWorld = parent ? parent->localToWorld() * local : local;
        _worldStale = false;
        ++_worldVersion;
    }
    return _localToWorld;
}

Transform* Transform::parentTransform() const {
    const SceneObject* parent = object() ? object()->parentPointer() : nullptr;
    return parent ? parent->transform().get() : nullptr;
}

std::uint32_t Transform::worldVersion() const {
    // The version rises on recomputing, not on marking, so a stale matrix must be refreshed before
    // the number is read.
    localToWorld();
    return _worldVersion;
}

void Transform::markPoseChanged() {
    // Invalidating first lets the hook read the new world pose.
    invalidateWorld();
    whenPoseChanged();
}

// Below a stale transform all are stale, so repeated changes cost nothing.
void Transform::invalidateWorld() {
    // This holds because `localToWorld` refreshes the parent before it clears its own flag.
    if (std::exchange(_worldStale, true) || !object()) {
        return;
    }
    for (const Ptr<SceneObject>& child : object()->childList()) {
        child->transform()->invalidateWorld();
    }
}

} // namespace tw
