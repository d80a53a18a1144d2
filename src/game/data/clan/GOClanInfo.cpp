/*
 * Names the fields of the public clan records, including the nested activity chart, whose inner
 * types need qualified names. GOLadder is only forward-declared in the header, hence the include.
 */
#include "game/data/clan/GOClanInfo.h"

#include "base/Fields.h"
#include "game/data/clan/GOLadder.h"

namespace tw {

TW_FIELDS(GOInnerClanInfo, created_at, region, name, type, min_rating, min_power, avatar, score, size, stash, league,
          power);
TW_FIELDS(GOClanMemberInfo, rank);
TW_FIELDS(ClanActivities::Quest::Info, complete, failed);
TW_FIELDS(ClanActivities::Quest, value, info);
TW_FIELDS(ClanActivities::Boss::Info, started, complete);
TW_FIELDS(ClanActivities::Boss, value, info);
TW_FIELDS(ClanActivities::War::Info, attacks, attacks_win, defends, defends_win);
TW_FIELDS(ClanActivities::War, value, info);
TW_FIELDS(ClanActivities::Pie, quest, boss, war);
TW_FIELDS(ClanActivities, pie);
// Only the fields GOClanInfo adds; name, score and the others belong to its base, GOInnerClanInfo.
TW_FIELDS(GOClanInfo, id, on_war, members, activities);
TW_FIELDS(GOClans, clan_users_info, ladders);

} // namespace tw
