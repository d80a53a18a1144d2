/*
 * Lists the fields of the clan row types and builds the ladder row from a clan's record.
 */
#include "game/clan/ClanRows.h"

#include "base/Fields.h"
#include "game/clan/ClanGOHelper.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/profile/GOUserInfo.h"

namespace tw {

TW_FIELDS(GOClanMeta, clanInfo, position, memberMaxSize, isPlayerClan, joinState, clanWarState, curentCooldown,
          separatorStr, power_delta, war, cooldowns);
TW_FIELDS(GOClanMember, user, memberInfo);
TW_FIELDS(GOClanRequest, isLock, user, requestInfo);
TW_FIELDS(GOClanCandidates, user);
TW_FIELDS(GODonatorsInfo, user, heroCount);
TW_FIELDS(GOClanLog, type, memberInfo, eventName, clanRating, range, rating_change, created_at, stash, stash_change,
          enemyClan, isVictory, place, logFilter);

// Needs a record that is not null. The id is read from clanInfo because info is already moved
// from, so clanInfo must stay declared before isPlayerClan.
GOClanMeta::GOClanMeta(Ptr<GOClanInfo> info)
    : clanInfo(std::move(info)),
      memberMaxSize(ClanGOHelper::maxClanSize()),
      isPlayerClan(ClanGOHelper::isPlayerInClanById(clanInfo->id)) {}

} // namespace tw
