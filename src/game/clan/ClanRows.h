#pragma once

// The rows that the clan models build for their lists.

#include "base/Record.h"
#include "game/data/clan/ClanEnums.h"

namespace tw {

class Sprite;
struct CooldownData;
struct GOClanInfo;
struct GOClanMemberInfo;
struct GOClanRequestInfo;
struct GOUserInfoWrapper;
struct WarData;

/// A clan in a ladder, a league or a search result.
struct GOClanMeta : Record {
    GOClanMeta() = default;

    /// Also finds out whether it is the player's clan and how large a clan may grow.
    explicit GOClanMeta(Ptr<GOClanInfo> info);

    Ptr<GOClanInfo> clanInfo;
    int position = 0;
    int memberMaxSize = 0;
    bool isPlayerClan = false;
    JoinReason joinState = JoinReason::canjoin;
    ClanWarState clanWarState = ClanWarState::player_clan;
    std::int64_t curentCooldown = 0; // when it ends
    std::string separatorStr;
    int power_delta = 0; // today's change
    Ptr<WarData> war;
    StringMap<Ptr<CooldownData>> cooldowns;

    TW_RECORD(GOClanMeta);
};

struct GOClanMember : Record {
    Ptr<GOUserInfoWrapper> user;
    Ptr<GOClanMemberInfo> memberInfo;

    TW_RECORD(GOClanMember);
};

struct GOClanRequest : Record {
    bool isLock = false;
    Ptr<GOUserInfoWrapper> user;
    Ptr<GOClanRequestInfo> requestInfo;

    TW_RECORD(GOClanRequest);
};

struct GOClanCandidates : Record {
    Ptr<GOUserInfoWrapper> user;

    TW_RECORD(GOClanCandidates);
};

struct GODonatorsInfo : Record {
    Ptr<GOUserInfoWrapper> user;
    Ptr<Sprite> heroAvatar;
    int heroCount = 0;

    TW_RECORD(GODonatorsInfo);
};

struct GOClanLog : Record {
    ClanLogType type = ClanLogType::event;
    Ptr<GOClanMember> memberInfo;
    std::string eventName;
    int clanRating = 0;
    int range = 0;
    int rating_change = 0;
    std::string created_at;
    int stash = 0;
    int stash_change = 0;
    Ptr<GOClanInfo> enemyClan;
    bool isVictory = false;
    int place = 0;
    std::optional<ClanLogFilter> logFilter;

    TW_RECORD(GOClanLog);
};

} // namespace tw
