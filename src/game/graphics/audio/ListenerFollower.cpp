/*
 * Each frame moves the listener to its target's position and gives it either the target's rotation
 * or a fixed one. A ListenerFollowerTarget, on starting, finds the follower and makes its own
 * object the target; one that starts later takes over from it.
 */
#include "game/graphics/audio/ListenerFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace tw {

TW_TABLE(ListenerFollower) {
    TW_OPTIONAL(followerTarget);
    TW_MEMBERS(constRotation, rotation);
}

TW_FIELDS(ListenerFollowerTarget, isConstantRotation);

void ListenerFollower::frameUpdate() {
    // The search is repeated each frame until a main camera turns up.
    if (!followerTarget && !_camera) {
        _camera = Camera::main();
    }
    if (!followerTarget && !_camera) {
        return;
    }
    const Ref<Transform> target = followerTarget ? followerTarget->transform() : _camera->transform();
    transform()->setPosition(target->position());
    transform()->setRotation(constRotation ? Quat::euler(rotation) : target->rotation());
}

void ListenerFollowerTarget::whenStarted() {
    if (const Ref<ListenerFollower> follower = SceneObject::findOfType<ListenerFollower>()) {
        follower->followerTarget = object();
        follower->constRotation = isConstantRotation;
    }
}

} // namespace tw
