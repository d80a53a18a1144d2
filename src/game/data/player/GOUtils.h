#pragma once

// The player's level curve, and small lookups over the game's records.

#include "game/data/heroes/HeroEnums.h"
#include "game/data/pvp/GOTournaments.h"

namespace tw {

class Material;
struct PlayerExperienceSettings;

namespace GOUtils {

inline constexpr char ServiceChar[] = ":";
inline constexpr int maximumGrade = 4;
inline constexpr int maxTeamHeroesCount = 3;

/// The total experience needed for the level.
std::int64_t expForPlayerLevel(const PlayerExperienceSettings& user_exp, int level);

struct PlayerLevel {
    int level = 1;
    std::int64_t currentLvlExp = 0;
    std::int64_t nextLvlExp = 0;
};

/// The level that a total experience gives, with the totals at which it begins and ends. Without a level curve in
/// the server's settings the player stays at level 1. One form for both uses: a caller after the level alone takes
/// `.level`, where out-parameters would make it name two totals that it never reads.
PlayerLevel calculatePlayerLevel(std::int64_t exp, int maxLevel);

/// The order of hero and item lists: negative, zero or positive.
int compareRarityFactionIdent(GOHeroRarity firstRarity, GOHeroRarity secondRarity, GOHeroFaction firstFaction,
                              GOHeroFaction secondFaction, std::string_view firstIdent, std::string_view secondIdent);

TournamentStatus statused(const Ptr<GOTournaments>& tournaments, const std::string& id);
bool tournamentActive(const Ptr<GOTournaments>& tournaments, const std::string& id);

std::string clearServiceChars(std::string_view text);
bool checkMaterialIsCloneOrInstance(const Ptr<Material>& material);

} // namespace GOUtils

} // namespace tw
