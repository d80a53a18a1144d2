#pragma once

#include "base/Record.h"
#include "game/data/profile/ProfileBase.h"

namespace tw {

struct GOClanInfo;
struct GOLadder;
struct GOVIPStatus;

/// The short public data of a user, as the user-info server sends it.
struct GOUserInfo : Record {
    std::string name;
    bool locked = false; // the profile is hidden
    bool show_clan_tag = false;
    std::string avatar;
    int power = 0;
    int rating = 0;
    ProfileStatus status = ProfileStatus::online;
    std::int64_t last_online = 0;
    int level = 0;
    Ptr<GOClanInfo> clan;
    int position = 0; // in a ladder
    bool show_vip = false;
    Ptr<GOVIPStatus> vip_status;

    TW_RECORD(GOUserInfo);
};

struct GOUserInfoWrapper : Record {
    std::string id;
    Ptr<GOUserInfo> data;
    int power_delta = 0; // today's change

    TW_RECORD(GOUserInfoWrapper);
};

/// The content of the users cache.
struct GOUsers : Record {
    GOUsers();

    StringMap<Ptr<GOUserInfo>> users_info;
    Ptr<GOLadder> ladders;

    TW_RECORD(GOUsers);
};

/// The key under which requests to the user-info server are batched.
struct RequestingInfoData {
    enum class RequestingInfoTypes { ClanInfo, FullUserInfo, UserProfile, Online };

    RequestingInfoTypes type = RequestingInfoTypes::ClanInfo;
    std::string activityId;

    auto operator<=>(const RequestingInfoData&) const = default;
    std::string toString() const;
};
TW_ENUM(RequestingInfoData::RequestingInfoTypes);

} // namespace tw
