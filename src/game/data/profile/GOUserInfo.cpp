/*
 * Lists the fields of the cached user records and gives request keys their hash and text.
 */
#include "game/data/profile/GOUserInfo.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/GOLadder.h"
#include "game/data/store/GOVIPStatus.h"

namespace tw {

TW_FIELDS(GOUserInfo, name, locked, show_clan_tag, avatar, power, rating, status, last_online, level, clan, position,
          show_vip, vip_status);
TW_FIELDS(GOUserInfoWrapper, id, data, power_delta);
TW_FIELDS(GOUsers, users_info, ladders);
TW_ENUM_VALUES(RequestingInfoData::RequestingInfoTypes, ClanInfo, FullUserInfo, UserProfile, Online);

// A fresh cache has a ladder record at once, while its users start as an empty map.
GOUsers::GOUsers() : ladders(make<GOLadder>()) {}

// Uses the same two members as operator==, so equal keys hash alike, as unordered containers
// require.
std::size_t RequestingInfoData::hash() const {
    const std::size_t ofType = std::hash<int>()(static_cast<int>(_type));
    return _activityId.empty() ? ofType : ofType ^ std::hash<std::string>()(_activityId);
}

std::string RequestingInfoData::toString() const {
    return format("{0}: {1}", enumName(_type), _activityId);
}

} // namespace tw
