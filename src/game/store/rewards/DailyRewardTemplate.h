#pragma once

// The daily-reward packages of "daily_rewards.json", `ISimpleLibrary<DailyRewardTemplate>`, and one joined to the
// player's state.

#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

class QuestWrapper;
struct DailyReward;
struct Position2D;
struct RecompenseHelper;

struct DailyRewardTemplate : Record {
    int duration = 0; ///< days
    Ptr<RecompenseHelper> price;
    std::string quest; ///< finished once each day while the package runs
    int slot = 0;
    std::string picture; ///< in "VIPStatuses"
    Ptr<Position2D> glow_pos;
    Ptr<Position2D> glow_pos_info;

    TW_RECORD(DailyRewardTemplate);
};

struct DailyRewardWrapper {
    Ptr<DailyReward> data;
    Ptr<DailyRewardTemplate> template_;
    Ptr<QuestWrapper> quest;
    std::string id;
};

} // namespace tw
