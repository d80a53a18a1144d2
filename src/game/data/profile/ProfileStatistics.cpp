/*
 * Names the fields of the four chart trees, from the innermost record outwards. The names are the
 * members' own, so a member renamed in the header has to be renamed here as well, and the text
 * name changes with it.
 */
#include "game/data/profile/ProfileStatistics.h"

#include "base/Fields.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw {

TW_FIELDS(ProfilePvE::Encounters::Info, main, extra, hard_mode);
TW_FIELDS(ProfilePvE::Encounters, value, info);
TW_FIELDS(ProfilePvE::Special::Info, weekly, treasure_hunt);
TW_FIELDS(ProfilePvE::Special, value, info);
TW_FIELDS(ProfilePvE::Pie, encounters, special);
TW_FIELDS(ProfilePvE::MainProgress::Region, id, value);
// The overall value stands beside the regions' own values; nothing here derives one from the
// other.
TW_FIELDS(ProfilePvE::MainProgress, value, regions);
TW_FIELDS(ProfilePvE, pie, main_progress);
TW_FIELDS(ProfilePvP::PvPShip::Info, pvp_ship_destroyed_tier_1, pvp_ship_destroyed_tier_2, pvp_ship_destroyed_tier_3,
          pvp_ship_destroyed_tier_4);
TW_FIELDS(ProfilePvP::PvPShip, value, info);
TW_FIELDS(ProfilePvP::PvPBuilding::Info, taken, claimed);
TW_FIELDS(ProfilePvP::PvPBuilding, value, info);
TW_FIELDS(ProfilePvP::Tournament::Info, tour_finish_place_1, tour_finish_place_2, tour_finish_place_3,
          tour_finish_place_4, tour_finish_place_5);
TW_FIELDS(ProfilePvP::Tournament, value, info);
TW_FIELDS(ProfilePvP::ClanWars::Info, clan_war_attacks, clan_war_attack_wins, clan_war_defends, clan_war_defend_wins);
TW_FIELDS(ProfilePvP::ClanWars, value, info);
TW_FIELDS(ProfilePvP::Pie, pvp_building, tour, pvp_ship, clan_wars);
TW_FIELDS(ProfilePvP::PvPBuildingValues, total_owned_time, holding);
TW_FIELDS(ProfilePvP::TournamentsValues, successful_attacks, successful_defends);
// pvp_building and tour occur twice in this tree with different types: here they are plain totals,
// while inside pie they are chart parts with a share and counts.
TW_FIELDS(ProfilePvP, pie, pvp_building, tour);
TW_FIELDS(ProfileClan::EventData::EventInfo, complete, complete_current);
TW_FIELDS(ProfileClan::EventData, info, value);
TW_FIELDS(ProfileClan::BossData::BossInfo, complete, complete_current, battle, battle_current);
TW_FIELDS(ProfileClan::BossData, info, value);
TW_FIELDS(ProfileClan::WarData::WarInfo, wins, wins_current, sinks, sinks_current);
TW_FIELDS(ProfileClan::WarData, info, value);
TW_FIELDS(ProfileClan::Pie, event, boss, war);
TW_FIELDS(ProfileClan, pie);
TW_FIELDS(ProfileDefenders::PieItem::Info, battles, victory);
TW_FIELDS(ProfileDefenders::PieItem, value, info);
// The three parts share the type PieItem, so a field added to that record appears in all three.
TW_FIELDS(ProfileDefenders::Pie, tour, ship, clan_wars);
TW_FIELDS(ProfileDefenders::Battles, all, victory);
TW_FIELDS(ProfileDefenders::Defenders, weight, team);
// The inner defenders record carries the team and its weight, apart from the battle counts.
TW_FIELDS(ProfileDefenders, pie, battles, defenders);

} // namespace tw
