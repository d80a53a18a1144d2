#pragma once

// The battle pass's catalogue: the golden pass, the points that complete a season and its two rewards.

#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

struct RecompenseHelper;

/// The golden pass.
struct BattlePassVip : Record {
    Ptr<RecompenseHelper> price;
    int duration_in_days = 0;

    TW_RECORD(BattlePassVip);
};

struct BattlePassSettings : Record {
    struct RewardTemplate : Record {
        Ptr<RecompenseHelper> base;
        Ptr<RecompenseHelper> vip;

        TW_RECORD(RewardTemplate);
    };

    Ptr<BattlePassVip> vip = make<BattlePassVip>();
    int goals_count = 0;
    int points_goal = 0;
    Ptr<RewardTemplate> rewards = make<RewardTemplate>();

    TW_RECORD(BattlePassSettings);
};

/// The catalogue as the battle pass model reads it.
class IBattlePassLibrary : public virtual Object {
public:
    /// Never empty: the defaults when the file cannot be read, which is logged.
    virtual Ptr<BattlePassSettings> battlePassSettings() const = 0;
};

} // namespace tw
