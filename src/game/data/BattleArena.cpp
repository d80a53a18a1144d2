/*
 * Lists the arena values for the enumeration macro in their declared order; a new arena belongs in
 * both lists.
 */
#include "game/data/BattleArena.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(BattleArena, Jungle, Ship, Town, Beach, TidewellVillage, Ruins, NativeVillage, Fort, Tavern, JailMain,
               GoldCave, Intro, AsianShip, Ruins_Landmark, Beach_Landmark, TidewellVillage_Landmark, Fort_Landmark,
               Ship_Landmark, Jungle_Landmark, All);

} // namespace tw
