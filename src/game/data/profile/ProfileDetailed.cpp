/*
 * Names the serialised fields of the profile window's records and gives a new profile its four
 * always needed parts.
 */
#include "game/data/profile/ProfileDetailed.h"

#include "base/Fields.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/profile/ProfileStatistics.h"
#include "game/data/ships/GOTechTree.h"

namespace tw {

TW_FIELDS(BanProfileInfo, expired_at, is_permanent, reason);
TW_FIELDS(ProfileChatInfo, available, reason, expired_at);
TW_FIELDS(ProfileDetailed, level, clan, pve, pvp, clan_info, defenders, private_chat, tech_tree, ban);

// defenders, private_chat, tech_tree and ban stay null, so test them before use.
ProfileDetailed::ProfileDetailed()
    : clan(make<GOClanInfo>()), pve(make<ProfilePvE>()), pvp(make<ProfilePvP>()), clan_info(make<ProfileClan>()) {}

} // namespace tw
