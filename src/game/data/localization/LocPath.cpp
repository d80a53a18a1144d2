/*
 * Turns ids into localization keys by filling fixed patterns, without checking that a text exists
 * for them. The day names are the exception: they ask the `ILocalization` service and return
 * finished texts. `Locked::ToTooltip` fills no pattern but maps a reason to one of four tooltip
 * ids.
 */
#include "game/data/localization/LocPath.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"

namespace tw {

// Repeats the members of the enumeration in the header, so a new item type has to be added in both
// places.
TW_ENUM_VALUES(ItemType, ship, buff, booster, igrade, iexp, gem_and_books);

namespace LocPath {

namespace {

/// The keys number the days from Sunday, which is 0.
List<std::string> DayNames(std::string_view pathFormat) {
    const Ptr<ILocalization> localization = service<ILocalization>();
    // Sunday's 0 stands last to make the week start on Monday: the short names run from
    // "day.1.short" to "day.0.short".
    return List<int>{1, 2, 3, 4, 5, 6, 0}.map(
        [&](int day) { return localization->localizedOrKey(format(pathFormat, day)); });
}

} // namespace

List<std::string> DaysLong() {
    return DayNames("day.{0}");
}

List<std::string> DaysShort() {
    return DayNames("day.{0}.short");
}

std::string Hero::Rarity(const FormatArg& rarity) {
    return format("hero/rarity/{0}", rarity);
}

std::string Hero::Faction(const FormatArg& faction) {
    return format("hero/faction/{0}", faction);
}

std::string Hero::BoosterHeroRarity(const FormatArg& rarity) {
    return format("booster_screen/hero_rarity/{0}", rarity);
}

std::string Hero::Name(std::string_view heroId) {
    // The grade is added here, so pass an id without one: "x" gives "hero/hero/x_grade_1/name".
    // `Description` adds nothing to its argument.
    return format("hero/hero/{0}_grade_1/name", heroId);
}

std::string Hero::Description(std::string_view heroName) {
    return format("hero/hero/{0}/description", heroName);
}

std::string Item::Name(ItemType type, std::string_view itemId) {
    return format("item/{0}/{1}/name", type, itemId);
}

std::string Item::Name(std::string_view itemId, std::string_view tier) {
    // The id "x" with tier "2" gives "item/x_2/name", and without a tier "item/x/name"; the first
    // pattern simply has no place for the second argument.
    return format(tier.empty() ? "item/{0}/name" : "item/{0}_{1}/name", itemId, tier);
}

std::string Item::NameUncolored(std::string_view itemId) {
    return format("dialog/hover/rewards/{0}/name", itemId);
}

std::string Item::Description(ItemType type, std::string_view itemId) {
    return format("item/{0}/{1}/description", type, itemId);
}

std::string RegionObjects::PvpBuildingName(std::string_view buildingId) {
    return format("dialog/pvp_building/name/{0}", buildingId);
}

std::string RegionObjects::EncounterName(std::string_view encounterId) {
    // With the region cut off, "cove@region_1" and "cove@region_2" share the title key
    // "dialog/encounter/title/cove".
    return format("dialog/encounter/title/{0}", EncounterWithoutRegion(encounterId));
}

std::string RegionObjects::EncounterDescription(std::string_view encounterId) {
    return format("dialog/encounter/description/{0}", EncounterWithoutRegion(encounterId));
}

std::string RegionObjects::EncounterWithoutRegion(std::string_view encounterId) {
    // Without an '@' `find` gives `npos`, and `substr` then keeps the whole id.
    return std::string(encounterId.substr(0, encounterId.find('@')));
}

std::string RegionObjects::BossName(std::string_view bossId) {
    return format("dialog/boss/title/{0}", bossId);
}

std::string RegionObjects::RegionName(std::string_view regionId) {
    return format("dialog/region_info/{0}/name", regionId);
}

std::string RegionObjects::RegionDescription(std::string_view regionId) {
    return format("dialog/region_info/{0}/description", regionId);
}

std::string Tactics::TacticName(std::string_view tactic, int level) {
    // Each level has a name of its own, such as "tactics/tactics/x_3/name" for level 3, while
    // `TacticDescription` has one key for all levels.
    return format("tactics/tactics/{0}_{1}/name", tactic, level);
}

std::string Tactics::TacticParamName(std::string_view parameter) {
    return format("tactics/params/{0}", parameter);
}

std::string Tactics::TacticDescription(std::string_view tactic) {
    return format("tactics/tactics/{0}/description", tactic);
}

std::string Locked::ToTooltip(std::string_view reason) {
    // Compares the text and not the address, so a reason built at run time matches the constant
    // too.
    if (reason == BuildingClosed) {
        return "pvp_building_closed";
    }
    if (reason == BuildingLocked) {
        return "pvp_building_busy";
    }
    // Any other reason, an empty one or `ByLevel` included, ends up as "battle_unavailable".
    return reason == TournamentOverMessage ? "tournament_over" : "battle_unavailable";
}

} // namespace LocPath
} // namespace tw
