#pragma once

// The vocabulary of clans.

#include "base/Record.h"

namespace tw {

enum class ClanType { tpublic, tprivate };
TW_ENUM(ClanType);

enum class ClanMemberRank {
    none = -1,
    clan_member = 0,
    clan_officer = 50,
    clan_first_assistant = 75,
    clan_leader = 100
};
TW_ENUM(ClanMemberRank);

enum class RequestType { clan_hero_exp, clan_join };
TW_ENUM(RequestType);

enum class RequestStatus { open, candidate, apply, reject, fail, expired };
TW_ENUM(RequestStatus);

enum class CooldownType { clan_hero_exp };
TW_ENUM(CooldownType);

enum class ClanEventStatus { open, cooldown };
TW_ENUM(ClanEventStatus);

enum class ClanLogType {
    event,
    boss,
    join,
    leave,
    kick,
    promote,
    reduce,
    war_finish,
    war_start,
    salary,
    season_finish
};
TW_ENUM(ClanLogType);

enum class ClanLogFilter { clan_stash_log, clan_event_log, clan_member };
TW_ENUM(ClanLogFilter);

/// Whether the player may join a clan.
enum class JoinReason { canjoin, onclan, cooldown, ratingfailed, powerfailed, ratingpowerfailed, reject, clanInWar };
TW_ENUM(JoinReason);

/// Whether the player may invite a user.
enum class InviteReason { canInvite, clanFull, alreadyInvited, none, youngUser, clanInWar };
TW_ENUM(InviteReason);

/// Whether war may be declared on a clan.
enum class ClanWarState {
    player_clan,
    not_available,
    available,
    available_in_war,
    available_in_cooldown,
    available_not_leader,
    clan_in_war,
    clan_is_weak,
    clan_is_stronger,
    protected_defend,
    protected_born
};
TW_ENUM(ClanWarState);

namespace InviteReasonExtentions {
/// The text key that explains a refusal.
std::string getToolTipKey(InviteReason reason);
} // namespace InviteReasonExtentions

} // namespace tw
