/*
 * Names the fields of the clan request and invitation records; userId() is absent because it is
 * computed from user_id on each call.
 */
#include "game/data/clan/ClanRequestRecords.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(RequestData, count, hero, goal, info, isShow);
TW_FIELDS(GOClanRequestInfo, id, type, data, user_id, created_at, completed_at, status);
TW_FIELDS(AllRequestLimit, expired_at, value);
TW_FIELDS(RequestLimit, all, requests);
TW_FIELDS(RequestStorage, limit);
TW_FIELDS(InviteInfo, status);
TW_FIELDS(InviteLogInfo, user_id, status, init_at);
TW_FIELDS(InviteLogs);
TW_FIELDS(RequestLogInfo, init_at, status);

} // namespace tw
