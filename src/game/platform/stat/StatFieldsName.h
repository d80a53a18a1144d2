#pragma once

namespace tw {

/// The groups of fields that ride along with statistics events.
enum class FieldGroups {
    Global,
    BattlePvE,
    BattlePvP,
    BattlePvPBuiding,
    BattlePvPShip,
    BattleClanWar,
    BattleTreasureHunt,
    BattleHeroStamina
};

/// The player's fields of the group `Global`.
namespace StatFieldsName {

inline constexpr char environment[] = "env";
inline constexpr char device[] = "device";
inline constexpr char os_version[] = "os_version";
inline constexpr char lvl[] = "level";
inline constexpr char uid[] = "uid";
inline constexpr char heroes[] = "heroes";
inline constexpr char power_total[] = "power_total";
inline constexpr char power_current[] = "power_current";
inline constexpr char pvp_rating[] = "pvp_rating";
inline constexpr char resting_heroes[] = "resting_heroes";
/// The five slots' names, "daily_rewards_slot_1" to "daily_rewards_slot_5", as one pattern of the slot's number.
inline constexpr char dailyRewardSlot[] = "daily_rewards_slot_{0}";

} // namespace StatFieldsName

} // namespace tw
