/*
 * Builds the public records of players and answers the two commands that ask for them. Both
 * commands go through userInfo(), which takes the player's own record from the call and another's
 * from the rivals file or from sailorInfo(), then adds the clan. The online command keeps only two
 * fields of that same record.
 */
#include "standin/features/Users.h"

#include "standin/Accounts.h"
#include "standin/features/Clans.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

const std::string kRivals = "rivals.json";

Json ownInfo(const Call& call) {
    const std::string profile = "game_profile." + call.userId();
    return {{"name", call.text(profile + ".name")},
            {"avatar", call.text(profile + ".avatar")},
            {"level", call.number("level")},
            {"power", call.number("heroes.total_hero_weight")},
            {"rating", call.number("rating.player")},
            {"status", "online"},
            {"last_online", call.now()}};
}

void getUserInfo(Call& call) {
    Json users = Json::object();
    // An id that userInfo() does not know is left out, so the reply may hold fewer users than were
    // asked for, down to an empty object.
    for (const std::string& id : call.idsArg("ids")) {
        if (Json info = userInfo(call, id); !info.is_null())
            users[id] = std::move(info);
    }
    call.member("users_info", users);
}

void getUserOnline(Call& call) {
    Json users = Json::object();
    for (const std::string& id : call.idsArg("ids")) {
        if (Json info = userInfo(call, id); !info.is_null())
            users[id] = {{"status", info["status"]}, {"last_online", info["last_online"]}};
    }
    call.member("users_info", users);
}

} // namespace

std::vector<std::string> rivalIds(const Call& call) {
    std::vector<std::string> ids;
    // Nothing is sorted here: the ids keep the order in which the file's object gives them.
    for (const auto& [id, rival] : call.serverData(kRivals).items())
        ids.push_back(id);
    return ids;
}

Json userInfo(const Call& call, const std::string& userId) {
    Json info = userId == call.userId()
                    ? ownInfo(call)
                    : fillPlaceholders(call.serverData(kRivals, userId + ".info"), userId, call.now());
    // The rivals had no such id, so the search goes on; a record still null after this is returned
    // as null, without a clan.
    if (info.is_null())
        info = sailorInfo(call, userId);
    if (const std::string clanId = clanOfUser(call, userId); !info.is_null() && !clanId.empty())
        info["clan"] = {{"id", clanId}, {"name", textAt(clanInfo(call, clanId), "name")}};
    return info;
}

Json rivalTeam(const Call& call, const std::string& userId) {
    return call.serverData(kRivals, userId + ".team");
}

void addUsersRules(Rules& rules) {
    rules.command("get_user_info", getUserInfo, Service::UserInfo);
    rules.command("get_user_online", getUserOnline, Service::UserInfo);
}

} // namespace tw::standin
