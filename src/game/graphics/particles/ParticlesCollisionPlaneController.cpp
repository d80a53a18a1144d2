/*
 * Looks the ground up at each enabling, not each frame, then follows its position plus `Offset`
 * and its rotation; without a ground, `Offset` itself is the position.
 */
#include "game/graphics/particles/ParticlesCollisionPlaneController.h"

#include "engine/scene/Transform.h"

namespace tw {

TW_FIELDS(ParticlesCollisionPlaneController, Offset);

void ParticlesCollisionPlaneController::whenEnabled() {
    if (const List<Ref<SceneObject>> grounds = SceneObject::findWithTag("ParticlesPlane"); !grounds.empty()) {
        _ground = grounds.front();
    }
}

void ParticlesCollisionPlaneController::updatePosition() {
    transform()->setPosition(_ground ? _ground->transform()->position() + Offset : Offset);
    transform()->setRotation(_ground ? _ground->transform()->rotation() : Quat());
}

} // namespace tw
