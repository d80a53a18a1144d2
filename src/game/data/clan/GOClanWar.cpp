/*
 * Names the values and fields of the clan war records.
 */
#include "game/data/clan/GOClanWar.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(ClanWarType, ship);
TW_ENUM_VALUES(ClanWarStatus, prepared, battle, finish);
// Shares names with ClanWarStatus but not numbers: prepared is 3 here and 0 there, so the two
// cannot be cast into each other.
TW_ENUM_VALUES(ClanWarBattleState, search, found, battle, prepared, end);
TW_ENUM_VALUES(ClanWarSide, attackers, defenders);
TW_FIELDS(GOClanWarUser, rank, on_battle, target, is_attacker, battles, victory, live);
TW_FIELDS(GOClanWarSide, users, vector);
TW_FIELDS(GOClanWarResult, winner, rating_steal, stash_steal);
TW_FIELDS(GOClanWarData, attackers, defenders, result);
TW_FIELDS(GOClanWar, attacker, defender, status, data, started_at, ended_at);

} // namespace tw
