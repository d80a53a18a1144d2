/*
 * Lists the names and stored fields of the public profile records.
 */
#include "game/data/profile/ProfileBase.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(ProfileStatus, online, offline, banned);
TW_FIELDS(TotalValue, total, value);
TW_FIELDS(ProfileGeneral::BattleItemInfo, win, lose);
TW_FIELDS(ProfileGeneral::BattleItem, value, info);
TW_FIELDS(ProfileGeneral::Pie, pvp_ship, pve, tour, pvp_building);
TW_FIELDS(ProfileGeneral::ProfileHeroes, collected, power);
TW_FIELDS(ProfileGeneral::ProfileActivity, hero_task_completed, achievements);
TW_FIELDS(ProfileGeneral, pie, heroes, activity);
TW_FIELDS(ProfileId, id);
// The inherited `id` is absent here because ProfileId lists it; TW_RECORD in the header names that
// base.
TW_FIELDS(ProfileBase, status, locked, search_locked, show_clan_tag, show_vip, avatar, name, rating, locale, general);
TW_FIELDS(ProfileWithMessage, message);

} // namespace tw
