/*
 * Names the fields of the player's clan and the records nested in it. The header only
 * forward-declares GOClanWar and RecompenseHelper, so their full definitions are included here.
 */
#include "game/data/clan/GOClan.h"

#include "base/Fields.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(ClanEventUserData, diff, count);
TW_FIELDS(ClanEventReward, shared);
TW_FIELDS(GOClanEvent, id, ident, value, rewards, status, started_at, ended_at, data);
TW_FIELDS(ClanStoreProduct, price, item);
TW_FIELDS(GOClanStore, started_at, ended_at, products);
// One field list serves the log entries of every ClanLogType, so the type in ClanLog tells a
// reader which fields matter.
TW_FIELDS(ClanLogData, rating_change, rating, range, event_ident, user_id, rank, stash_change, stash, rival_clan,
          victory, place);
TW_FIELDS(ClanLog, type, data, created_at);
TW_FIELDS(ClanState, log);
TW_FIELDS(StashSettings, salary);
TW_FIELDS(Stash, value, settings, salary);
TW_FIELDS(GOClan, id, info, store, members, requests, requests_finalize, candidates, invites, invites_log,
          join_request_history, events, events_finished, wars, cooldowns, requests_hero_storage, state, stash);

} // namespace tw
