/*
 * Registers the fields of the ship scene settings, loads them from one asset and finds a ship's
 * entry in them.
 */
#include "game/ships/techtree/scene/TechTreeSettings.h"

#include "base/Fields.h"
#include "engine/assets/Assets.h"

namespace tw::ShipsBattle {

TW_STRUCT_FIELDS(AnimationParameters, name, heroSpawn, heroSpawnRotation, weaponRight, weaponLeft, postAnimations);
TW_STRUCT_FIELDS(RoomAnimParameters, name, animations);
TW_STRUCT_FIELDS(BuffsParameters, name, outlineName, deckName);
TW_STRUCT_FIELDS(SceneInfo, name, roomParameters, buffsParameters);

} // namespace tw::ShipsBattle

namespace tw {

TW_FIELDS(TechTreeSettings, scenes);

Ptr<TechTreeSettings> TechTreeSettings::load() {
    return Assets::load<TechTreeSettings>("Settings/TechTreeSettings");
}

// The first entry with a matching name wins. The pointer leads into scenes, so it is valid only
// while this record lives and its list is unchanged.
const ShipsBattle::SceneInfo* TechTreeSettings::sceneOf(const std::string& shipId) const {
    const int index = scenes.findIndex([&](const ShipsBattle::SceneInfo& scene) { return scene.name == shipId; });
    return index < 0 ? nullptr : &scenes[index];
}

} // namespace tw
