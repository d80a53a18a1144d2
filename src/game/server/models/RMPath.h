// Well-known paths of the player document.
#pragma once

#include <string>

namespace tw::RMPath {

inline constexpr char Wealth[] = "wealth";
// The paths that begin with "wealth." lie inside the object at `Wealth`, so one diff of that
// object can carry several of them at once.
inline constexpr char Premium[] = "wealth.premium";
inline constexpr char Gold[] = "wealth.gold";
inline constexpr char BattlePoints[] = "wealth.battle_points";
inline constexpr char AutoBattlePoints[] = "wealth.autobattle_points";
inline constexpr char ClanPoints[] = "wealth.clan_points";
inline constexpr char TechPoints[] = "wealth.tech_points";
inline constexpr char BattlePassPoints[] = "wealth.battle_pass_points";
inline constexpr char VipPoints[] = "wealth.vip_points";
inline constexpr char InventoryByType[] = "inventory.by_type";
inline constexpr char Experience[] = "exp";
inline constexpr char Tournaments[] = "tournaments";
inline constexpr char PvpRating[] = "pvp.rating";
inline constexpr char QuestCurrent[] = "quests.current";
// The "+" belongs to the key "quests" here, while in the next constant the "-" belongs to
// "current". A mark counts as part of the spelling wherever a path is compared exactly.
inline constexpr char QuestCompleted[] = "+quests.completed";
inline constexpr char QuestRemovedFromCurrent[] = "quests.-current";
inline constexpr char VIPStatus[] = "vip_status";

/// The name of the event that the game model raises when the path changes.
inline std::string addUserAlias(const std::string& path) {
    // "wealth.gold" gives "user.wealth.gold". A mark is kept as it stands, so "+quests.completed"
    // gives "user.+quests.completed".
    return "user." + path;
}

} // namespace tw::RMPath
