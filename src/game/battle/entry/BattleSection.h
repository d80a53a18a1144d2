#pragma once

#include "game/battle/engine/result/BattleResult.h"
#include "game/gui/core/style/WindowSpecialized.h"

namespace tw {

/// The look of the windows around a battle of this type.
constexpr WindowSpecialized sectionOf(BattleType type) {
    switch (type) {
    case BattleType::HardModeEncounter:
        return WindowSpecialized::HardMode;
    case BattleType::PvPShip:
    case BattleType::Tournament:
    case BattleType::PVPBuilding:
    case BattleType::ClanWar:
        return WindowSpecialized::Pvp;
    case BattleType::Boss:
        return WindowSpecialized::Clan;
    default:
        return WindowSpecialized::Pve;
    }
}

} // namespace tw
