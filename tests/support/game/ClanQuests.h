#pragma once

// A clan quest over before the client starts, whose shared reward waits to be claimed.

#include "standin/StandIn.h"

namespace tw {

inline constexpr char kFinishedClanQuest[] = "q1";
inline constexpr int kClanQuestReward = 100;

/// The player and a crewmate did their part; the quest's reward is shared clan points.
inline void arrangeAFinishedClanQuest(standin::StandIn& standin) {
    using standin::Json;
    standin.editPlayer(
        {{"clan.events_finished",
          {{kFinishedClanQuest,
            {{"id", kFinishedClanQuest},
             {"ident", "quest"},
             {"value", 38},
             {"status", "open"},
             {"started_at", "2026-01-03 12:00:00"},
             {"ended_at", "2026-01-05 12:00:00"},
             {"rewards", {{"shared", Json::array({Json::array({"clan_points", kClanQuestReward})})}}},
             {"data",
              {{standin.userId(), {{"diff", 12}, {"count", 12}}}, {"2004", {{"diff", 26}, {"count", 26}}}}}}}}}});
}

} // namespace tw
