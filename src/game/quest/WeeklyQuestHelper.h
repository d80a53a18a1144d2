#pragma once

#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct MapObjectWeekly;
struct QuestTemplate;

/// The days of the weekly confrontation. Each is a quest whose id starts with "weekly" and names the day's faction, and
/// whose first start time is its weekday. A day that names no faction, or has no start, throws.
namespace WeeklyQuestHelper {

using Faction = GOHeroFactionWithRandom;

/// The name of the weekly point among the map's objects.
inline constexpr char WeeklyId[] = "weekly";

bool isWeeklyDay(std::string_view id);
/// Monday first.
List<std::string> getOrderedWeekDays();
Ptr<QuestTemplate> getAnyWeeklyQuest();
List<Faction> getOrderedWeeklyFactions();
/// The first of the factions that the id holds, in any letter case.
Faction getFactionNameFromQuest(const std::string& questName, const List<Faction>& factions);

/// The faction of the running day, or else of the last finished one, which sets `finished`.
std::optional<Faction> getCurrentWeeklyFaction(const List<Faction>& weeklyFactionsOrdered, bool& finished);
std::optional<Faction> getCurrentWeeklyFaction();

/// What a tap on the weekly point of the map does.
void showWeekly(const Ptr<MapObjectWeekly>& data);

} // namespace WeeklyQuestHelper
} // namespace tw
