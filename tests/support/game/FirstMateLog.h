#pragma once

// A won battle of the first mate's, arranged before the client starts, whose spoils wait in its log to be claimed.

#include "standin/StandIn.h"

namespace tw {

inline constexpr char kFirstMatesBattle[] = "1";
inline constexpr int kFirstMatesSpoils = 300;
/// What the log shows and pays for them to the veteran, whose patron level adds 5 %.
inline constexpr int kFirstMatesSpoilsWithTheVeteransBonus = 315;

inline void arrangeAFirstMatesBattleToClaim(standin::StandIn& standin) {
    using standin::Json;
    standin.editPlayer({{"autobot.log",
                         {{kFirstMatesBattle,
                           {{"type", "battle"},
                            {"created_at", standin.now()},
                            {"battle_id", std::string("bot-") + kFirstMatesBattle},
                            {"rewards", Json::array({Json::array({"gold", kFirstMatesSpoils})})},
                            {"team", Json::array()},
                            {"enemy", Json::array()},
                            {"result", true},
                            {"ratio", 100},
                            {"battle_type", "pve"},
                            {"is_claimed", false}}}}}});
}

} // namespace tw
