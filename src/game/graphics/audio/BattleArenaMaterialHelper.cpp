/*
 * Names the arenas and ground materials, and finds an arena's material in the list of pairs that
 * the component carries.
 */
#include "game/graphics/audio/BattleArenaMaterialHelper.h"

namespace tw {

TW_ENUM_VALUES(BattleArenaMaterialHelper::ArenaType, AsianShip, Beach, Fort, GoldCave, JailMain, Jungle, NativeVillage,
               TidewellVillage, Ruins, Ship, Tavern, Town, WildBeach, Intro, JailEnvironment, Region_0);
TW_ENUM_VALUES(BattleArenaMaterialHelper::MaterialType, Concrete, Sand, Wood, Gravel, Stone);
TW_STRUCT_FIELDS(BattleArenaMaterialHelper::BattleArenaStepsPair, arenaType, materialType);
TW_FIELDS(BattleArenaMaterialHelper, BattleArenaMaterialMap);

std::optional<std::string> BattleArenaMaterialHelper::GetArenaMaterialSoundGroupName(std::string_view arenaName) const {
    for (const BattleArenaStepsPair& pair : BattleArenaMaterialMap) {
        // The first matching pair wins, so a later pair for the same arena has no effect. Case
        // counts: "beach" does not match `Beach`.
        if (enumName(pair.arenaType) == arenaName) {
            return enumName(pair.materialType);
        }
    }
    return std::nullopt;
}

} // namespace tw
