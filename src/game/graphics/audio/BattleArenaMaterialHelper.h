#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Says what each arena's ground is made of, which picks the sounds of steps and falls.
class BattleArenaMaterialHelper : public Component {
    TW_CLASS(BattleArenaMaterialHelper, Component);

    /// Matched with the battles' arenas by name, never by number.
    enum class ArenaType {
        AsianShip,
        Beach,
        Fort,
        GoldCave,
        JailMain,
        Jungle,
        NativeVillage,
        TidewellVillage,
        Ruins,
        Ship,
        Tavern,
        Town,
        WildBeach,
        Intro,
        JailEnvironment,
        Region_0,
    };
    enum class MaterialType { Concrete, Sand, Wood, Gravel, Stone };

    struct BattleArenaStepsPair {
        ArenaType arenaType = ArenaType::AsianShip;
        MaterialType materialType = MaterialType::Concrete;
    };

    /// "Sand", say; nothing for an arena that is not listed under exactly that name.
    std::optional<std::string> GetArenaMaterialSoundGroupName(std::string_view arenaName) const;

    List<BattleArenaStepsPair> BattleArenaMaterialMap;
};

TW_ENUM(BattleArenaMaterialHelper::ArenaType);
TW_ENUM(BattleArenaMaterialHelper::MaterialType);
TW_STRUCT(BattleArenaMaterialHelper::BattleArenaStepsPair);

} // namespace tw
