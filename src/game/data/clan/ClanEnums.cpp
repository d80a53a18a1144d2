/*
 * Names the values of the clan enums and picks the text key for the outcome of an invitation
 * check.
 */
#include "game/data/clan/ClanEnums.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(ClanType, tpublic, tprivate);
// The header gives ranks spaced numbers, not positions: clan_leader is fifth in this list but its
// value is 100.
TW_ENUM_VALUES(ClanMemberRank, none, clan_member, clan_officer, clan_first_assistant, clan_leader);
TW_ENUM_VALUES(RequestType, clan_hero_exp, clan_join);
TW_ENUM_VALUES(RequestStatus, open, candidate, apply, reject, fail, expired);
TW_ENUM_VALUES(CooldownType, clan_hero_exp);
TW_ENUM_VALUES(ClanEventStatus, open, cooldown);
TW_ENUM_VALUES(ClanLogType, event, boss, join, leave, kick, promote, reduce, war_finish, war_start, salary,
               season_finish);
TW_ENUM_VALUES(ClanLogFilter, clan_stash_log, clan_event_log, clan_member);
TW_ENUM_VALUES(JoinReason, canjoin, onclan, cooldown, ratingfailed, powerfailed, ratingpowerfailed, reject, clanInWar);
TW_ENUM_VALUES(InviteReason, canInvite, clanFull, alreadyInvited, none, youngUser, clanInWar);
TW_ENUM_VALUES(ClanWarState, player_clan, not_available, available, available_in_war, available_in_cooldown,
               available_not_leader, clan_in_war, clan_is_weak, clan_is_stronger, protected_defend, protected_born);

// Four refusals have keys of their own, so clanFull gives "invite_unable_full_clan".
std::string InviteReasonExtentions::getToolTipKey(InviteReason reason) {
    switch (reason) {
    case InviteReason::clanFull:
        return "invite_unable_full_clan";
    case InviteReason::alreadyInvited:
        return "invite_unable_already_invite";
    case InviteReason::youngUser:
        return "invite_unable_young_user";
    case InviteReason::clanInWar:
        return "clan_in_war";
    // Reached by canInvite and none, which have no refusal text and yield whatever enumName
    // returns for them. A new reason without a case would also land here.
    default:
        return enumName(reason);
    }
}

} // namespace tw
