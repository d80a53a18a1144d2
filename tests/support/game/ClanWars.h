#pragma once

// A clan war arranged before the client starts: the veteran's clan against the weakest crews of the sea, with its
// battles begun.

#include "standin/StandIn.h"

#include <ctime>

namespace tw {

inline constexpr char kOwnClan[] = "302";
inline constexpr char kFoeClan[] = "304";
inline constexpr char kWar[] = "war_7";

/// War times travel as the server's local time, which the stand-in keeps in UTC.
inline std::string serverTime(std::int64_t stamp) {
    const std::time_t seconds = stamp;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

inline standin::Json warSide(const std::vector<std::string>& ids) {
    standin::Json fleet = {{"users", standin::Json::object()}, {"vector", standin::Json::array()}};
    for (const std::string& id : ids) {
        fleet["users"][id] = {{"rank", "clan_member"}, {"live", 1},    {"target", "0"}, {"on_battle", 0},
                              {"is_attacker", 0},      {"battles", 0}, {"victory", 0}};
        fleet["vector"].push_back(id);
    }
    return fleet;
}

/// Before "game_start"; the war has half an hour to go.
inline void arrangeWar(standin::StandIn& standin,
                       const std::vector<std::string>& foes = {"2009", "2010", "2011", "2012"}) {
    const std::string me = standin.userId();
    const std::int64_t now = standin.now();
    standin.editPlayer(
        {{"clan.wars",
          {{kWar,
            {{"attacker", kOwnClan},
             {"defender", kFoeClan},
             {"status", "battle"},
             {"started_at", serverTime(now - 60)},
             {"ended_at", serverTime(now + 1740)},
             {"data",
              {{"attackers", warSide({me, "2004", "2005", "2006", "2008"})}, {"defenders", warSide(foes)}}}}}}}});
}

/// The war's result: every foe's ship is counted as sunk, so that the attackers win.
inline void endWar(standin::StandIn& standin) {
    standin.push("clan_war_finish", {{std::string("clan.wars.") + kWar + ".status", "finish"},
                                     {std::string("clan.wars.") + kWar + ".data.result",
                                      {{"winner", kOwnClan}, {"stash_steal", 23}, {"rating_steal", 17}}}});
}

} // namespace tw
