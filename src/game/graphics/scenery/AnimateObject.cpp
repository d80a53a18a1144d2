/*
 * Finds its target by name once, at the start, and plays its clip; a missing target or player is
 * passed over without a retry.
 */
#include "game/graphics/scenery/AnimateObject.h"

#include "engine/animation/ClipPlayer.h"
#include "game/core/scene/SceneUtils.h"

namespace tw {

TW_FIELDS(AnimateObject, gameObjectName);

void AnimateObject::whenStarted() {
    const Ref<SceneObject> target = SceneUtils::objectByNameFromAll(gameObjectName, false);
    if (const Ref<ClipPlayer> player = target ? target->getComponent<ClipPlayer>() : nullptr) {
        player->play();
    }
}

} // namespace tw
