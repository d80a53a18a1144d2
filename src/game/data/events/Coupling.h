#pragma once

// The pair hero event: two heroes are sent away together for a reward.

#include "base/Record.h"
#include "game/data/events/GOSchedulerEvents.h"

namespace tw {

struct RecompenseHelper;
struct Requirement;

struct CouplingPairInfo : Record {
    List<std::string> pair;
    List<List<std::string>> reward; // a reward list with every element as text
    int coupling_time = 0;          // seconds away
    float skip_cost = 0;

    TW_RECORD(CouplingPairInfo);
};

/// The pair that is away now.
struct CouplingSendInfo : Record {
    std::int64_t ending_at = 0;
    List<List<std::string>> reward;
    std::string key;
    List<std::string> pair;
    std::int64_t duration = 0;
    float skip_cost = 0;

    TW_RECORD(CouplingSendInfo);
};

struct RewardCoupling : Record {
    Ptr<RecompenseHelper> reward;
    List<std::string> pair;

    TW_RECORD(RewardCoupling);
};

struct Coupling : Record {
    StringMap<Ptr<CouplingPairInfo>> pairs;
    std::int64_t expired_at = 0;
    SchedulerStatus status = SchedulerStatus::none;
    Ptr<CouplingSendInfo> sended;
    std::int64_t started_at = 0;
    Ptr<RewardCoupling> reward; // waiting to be collected
    List<Ptr<Requirement>> reqs;
    std::string id;

    TW_RECORD(Coupling);
};

} // namespace tw
