/*
 * Names the values and fields of the league records, from the season down to a clan in its
 * division.
 */
#include "game/data/clan/LeagueRecords.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(ClanLeagueState, promotion, stay, demotion);
TW_ENUM_VALUES(SeasonStatus, prepared, run, finished);
TW_FIELDS(Season, id, name, status, started_at, ended_at);
TW_FIELDS(LeagueMeta, current_max_league, current_max_league_count, division, league, season, leagues);
TW_FIELDS(WarData, target, targetName, ended_at, side, status);
TW_FIELDS(CooldownData, expired_at);
// The id is a number here but text in GOClanInfo. Division::order holds numbers too, while
// Division::clans is keyed by text.
TW_FIELDS(LeagueClan, id, server, position, user_count, cooldowns, war, avg_power, avg_rating, sum_rating, sum_power);
TW_FIELDS(Division, order, league, clans);
TW_FIELDS(DivisionMessage, meta, divisions);
TW_FIELDS(LeagueRibbonInfo, id, ind, imgName, isActive, divisionCount, clansInDivision, clansInMaxLeague, color);

} // namespace tw
