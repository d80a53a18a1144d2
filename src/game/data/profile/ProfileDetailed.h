#pragma once

#include "base/Record.h"
#include "game/data/profile/ProfileBase.h"

namespace tw {

struct GOClanInfo;
struct GOTechTree;
struct ProfileClan;
struct ProfileDefenders;
struct ProfilePvE;
struct ProfilePvP;

struct BanProfileInfo : Record {
    std::int64_t expired_at = 0;
    bool is_permanent = false;
    std::string reason;

    TW_RECORD(BanProfileInfo);
};

/// Whether a private chat may be opened with the player, and if not, why and until when.
struct ProfileChatInfo : Record {
    bool available = false;
    std::string reason;
    std::int64_t expired_at = 0;

    TW_RECORD(ProfileChatInfo);
};

/// Everything that the profile window shows of a player.
struct ProfileDetailed : ProfileBase {
    ProfileDetailed();

    int level = 0;
    Ptr<GOClanInfo> clan;
    Ptr<ProfilePvE> pve;
    Ptr<ProfilePvP> pvp;
    Ptr<ProfileClan> clan_info;
    Ptr<ProfileDefenders> defenders;
    Ptr<ProfileChatInfo> private_chat;
    Ptr<GOTechTree> tech_tree;
    Ptr<BanProfileInfo> ban;

    TW_RECORD(ProfileDetailed, ProfileBase);
};

} // namespace tw
