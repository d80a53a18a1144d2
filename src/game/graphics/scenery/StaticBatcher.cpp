/*
 * Combines the static meshes under its object at each enabling, then unloads unused assets.
 */
#include "game/graphics/scenery/StaticBatcher.h"

#include "engine/assets/Assets.h"
#include "engine/render/StaticBatching.h"

namespace tw {

TW_TABLE(StaticBatcher) {}

void StaticBatcher::whenEnabled() {
    combineStaticMeshes(*object());
    Assets::unloadUnused();
}

} // namespace tw
