#pragma once

#include "base/Format.h"
#include "base/Record.h"

namespace tw {

enum class ItemType { ship, buff, booster, igrade, iexp, gem_and_books };
TW_ENUM(ItemType);

/// The localization keys that more than one screen needs. Pass them to `ILocalization::localizedOrKey`.
namespace LocPath {

inline constexpr char RarityKey[] = "target_rarity";
inline constexpr char FactionKey[] = "target_faction";
inline constexpr char NeedLocKey[] = "loc";
inline constexpr char CountKey[] = "count";
/// The placeholders that every lookup fills, in this order.
inline constexpr const char* InjectionKeys[] = {RarityKey, FactionKey, NeedLocKey};

/// The localized names of the days from Monday to Sunday. Built at each call rather than kept, so that they follow
/// the texts of the locale in use.
List<std::string> DaysLong();
List<std::string> DaysShort();

namespace Hero {
/// These three take a member of the enumeration or its name.
std::string Rarity(const FormatArg& rarity);
std::string Faction(const FormatArg& faction);
std::string BoosterHeroRarity(const FormatArg& rarity);
std::string Name(std::string_view heroId);
std::string Description(std::string_view heroName);
} // namespace Hero

namespace HeroInfo {
inline constexpr char RecoveryAllDescription[] = "message/confirmation/recovery_all";
inline constexpr char RecoveryHeroDescription[] = "message/confirmation/recovery";
} // namespace HeroInfo

namespace Item {
std::string Name(ItemType type, std::string_view itemId);
std::string Name(std::string_view itemId, std::string_view tier = {});
std::string NameUncolored(std::string_view itemId);
std::string Description(ItemType type, std::string_view itemId);
} // namespace Item

namespace Building {
inline constexpr char Progress[] = "dialog/pvp_building/progress";
inline constexpr char Progress_Claim[] = "dialog/pvp_building/progress_claim";
} // namespace Building

namespace RegionObjects {
inline constexpr char WeeklyName[] = "dialog/weekly/title";
std::string PvpBuildingName(std::string_view buildingId);
std::string EncounterName(std::string_view encounterId);
std::string EncounterDescription(std::string_view encounterId);
/// "cove" for "cove@region_1".
std::string EncounterWithoutRegion(std::string_view encounterId);
std::string BossName(std::string_view bossId);
std::string RegionName(std::string_view regionId);
std::string RegionDescription(std::string_view regionId);
} // namespace RegionObjects

namespace Tactics {
std::string TacticName(std::string_view tactic, int level);
std::string TacticParamName(std::string_view parameter);
std::string TacticDescription(std::string_view tactic);
} // namespace Tactics

namespace Modifications {
inline constexpr char ModificationKey[] = "modification/{0}/name";
inline constexpr char ModificationDescription[] = "modification/{0}/description";
} // namespace Modifications

namespace Clan::ClanWar {
inline constexpr char LadderClanStatus[] = "clans/clans_ladder/{0}";
inline constexpr char StatStatus[] = "clans/clan_war/statistics/status/{0}";
} // namespace Clan::ClanWar

/// Why a button or a target is locked.
namespace Locked {
inline constexpr char ByLevel[] = "dialog/general/button/unlock_level";
inline constexpr char ByStory[] = "dialog/general/button/unlock_story";
inline constexpr char ByRegion[] = "dialog/general/button/unlock_region";
inline constexpr char ByClan[] = "dialog/general/button/unlock_clan";
inline constexpr char ByAdditionalEncounter[] = "dialog/general/button/restarting";
inline constexpr char ClanWarOverMessage[] = "clans/clan_war/over_message";
inline constexpr char ClanTimeOverMessage[] = "dialog/message/description/wait_time_over";
inline constexpr char TournamentOverMessage[] = "pvp/tournament/message/over_message";
inline constexpr char EventBossOverMessage[] = "clan/event/boss/event_over_message";
inline constexpr char EventTHOverMessage[] = "dialog/treasure_hunt/event_over_message";
inline constexpr char BattleUnavailable[] = "dialog/general/button/battle_unavailable";
inline constexpr char BuildingLocked[] = "dialog/general/button/busy";
inline constexpr char BuildingClosed[] = "dialog/pvp_building/button/shuffling";
inline constexpr auto& ClanEventNotAvailable = ByRegion;
inline constexpr char TreasureHuntRequarement[] = "dialog/hover/treasure_hunt/cannot_choose/lock/description";
inline constexpr char TreasureHuntAnotherStart[] =
    "dialog/hover/treasure_hunt/cannot_choose/already_choosed/description";

/// The id of the tooltip that explains the reason.
std::string ToTooltip(std::string_view reason);
} // namespace Locked

} // namespace LocPath
} // namespace tw
