/*
 * Each constructor fixes its command and files its arguments either beside the command's name or
 * inside "args". Records built on SMUserInfo go to the user information server, the others to the
 * game server. Nothing is sent here; the finished value waits for toJson to lay it out.
 */
#include "game/server/requests/ProfileRequests.h"

namespace tw {

SMChangeName::SMChangeName(const std::string& value) : SMBase(CommandName) {
    set("value", value);
}

SMChangeAvatar::SMChangeAvatar(const std::string& avatar) : SMBase(CommandName) {
    set("avatar", avatar);
}

SMChangeProfileSettings::SMChangeProfileSettings(bool profileVisible, bool searchLocked, bool showClanTag, bool showVip,
                                                 const std::optional<std::string>& locale)
    : SMBase(CommandName) {
    // This flag is turned round and the next is not: a visible profile sends "unlock", while a
    // locked search sends "lock".
    setArg("locked", profileVisible ? "unlock" : "lock");
    setArg("search_locked", searchLocked ? "lock" : "unlock");
    setArg("show_clan_tag", showClanTag);
    setArg("show_vip", showVip);
    setArg("locale", locale);
}

SMPushNotificationEditSettings::SMPushNotificationEditSettings(bool nightBlock, bool disable) : SMBase(CommandName) {
    // Both switches travel as the numbers 1 and 0, not as booleans like show_vip above.
    setArg("night_block", nightBlock ? 1 : 0);
    setArg("disable", disable ? 1 : 0);
}

SMGetMyGameProfile::SMGetMyGameProfile(int64_t userId) : SMBase(CommandName) {
    set("user_id", userId);
}

SMGetGameProfile::SMGetGameProfile(const std::vector<std::string>& ids) : SMUserInfo(CommandName) {
    setArg("ids", Json::arrayOf(ids));
}

SMLoadUserInfo::SMLoadUserInfo(const std::vector<std::string>& ids, const std::optional<std::string>& activityIdent)
    : SMUserInfo(CommandName) {
    setArg("ids", Json::arrayOf(ids));
    setArg("activity_ident", activityIdent);
}

SMGetUserOnline::SMGetUserOnline(const std::vector<std::string>& ids) : SMUserInfo(CommandName) {
    setArg("ids", Json::arrayOf(ids));
}

SMUserLadder::SMUserLadder() : SMUserInfo(CommandName) {}

SMUserDailyLadder::SMUserDailyLadder() : SMUserInfo(CommandName) {}

} // namespace tw
