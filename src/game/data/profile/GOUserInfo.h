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

/// The key under which requests to the user-info server are batched: a value, fixed once made.
class RequestingInfoData {
public:
    enum class RequestingInfoTypes { ClanInfo, FullUserInfo, UserProfile, Online };

    RequestingInfoData() = default;
    RequestingInfoData(RequestingInfoTypes type, std::string activityId)
        : _type(type), _activityId(std::move(activityId)) {}

    RequestingInfoTypes type() const { return _type; }
    const std::string& activityId() const { return _activityId; }

    bool operator==(const RequestingInfoData&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    RequestingInfoTypes _type = RequestingInfoTypes::ClanInfo;
    std::string _activityId;
};
TW_ENUM(RequestingInfoData::RequestingInfoTypes);

} // namespace tw

template <>
struct std::hash<tw::RequestingInfoData> {
    std::size_t operator()(const tw::RequestingInfoData& key) const { return key.hash(); }
};
