#pragma once

#include "base/Record.h"

namespace tw {

/// Where a battle is fought. `All` is for a sequence that suits every arena.
enum class BattleArena {
    Jungle,
    Ship,
    Town,
    Beach,
    TidewellVillage,
    Ruins,
    NativeVillage,
    Fort,
    Tavern,
    JailMain,
    GoldCave,
    Intro,
    AsianShip,
    Ruins_Landmark,
    Beach_Landmark,
    TidewellVillage_Landmark,
    Fort_Landmark,
    Ship_Landmark,
    Jungle_Landmark,
    All,
};
TW_ENUM(BattleArena);

} // namespace tw
