// Requests about the player's own profile and other players' public data.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

struct SMChangeName : SMBase {
    static constexpr char CommandName[] = "user_change_name";
    explicit SMChangeName(const std::string& value);
};

struct SMChangeAvatar : SMBase {
    static constexpr char CommandName[] = "user_change_avatar";
    explicit SMChangeAvatar(const std::string& avatar);
};

struct SMChangeProfileSettings : SMBase {
    static constexpr char CommandName[] = "user_change_profile";
    // Four bools stand in a row, so a swapped pair still compiles. The first says visible while
    // the second says locked, so true opens the one and closes the other.
    SMChangeProfileSettings(bool profileVisible, bool searchLocked, bool showClanTag, bool showVip,
                            const std::optional<std::string>& locale);
};

struct SMPushNotificationEditSettings : SMBase {
    static constexpr char CommandName[] = "push_notification_edit_settings";
    SMPushNotificationEditSettings(bool nightBlock, bool disable);
};

struct SMGetMyGameProfile : SMBase {
    // SMGetGameProfile has the same command string. The two differ in their server and arguments:
    // this one asks the game server with a single user_id.
    static constexpr char CommandName[] = "get_game_profile";
    explicit SMGetMyGameProfile(int64_t userId);
};

struct SMGetGameProfile : SMUserInfo {
    // Goes to the user information server with a list of ids, so the command string alone does not
    // tell the two requests apart.
    static constexpr char CommandName[] = "get_game_profile";
    explicit SMGetGameProfile(const std::vector<std::string>& ids);
};

struct SMLoadUserInfo : SMUserInfo {
    static constexpr char CommandName[] = "get_user_info";
    SMLoadUserInfo(const std::vector<std::string>& ids, const std::optional<std::string>& activityIdent);
};

struct SMGetUserOnline : SMUserInfo {
    static constexpr char CommandName[] = "get_user_online";
    explicit SMGetUserOnline(const std::vector<std::string>& ids);
};

struct SMUserLadder : SMUserInfo {
    static constexpr char CommandName[] = "user_ladder";
    SMUserLadder();
};

struct SMUserDailyLadder : SMUserInfo {
    static constexpr char CommandName[] = "user_daily_ladder";
    SMUserDailyLadder();
};

} // namespace tw
