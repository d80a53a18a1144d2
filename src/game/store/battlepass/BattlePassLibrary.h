#pragma once

// The battle pass's catalogue.

#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

class ISimpleDiskStorage;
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

/// Reads the file once.
class BattlePassLibrary : public virtual Object {
public:
    static constexpr char FilePath[] = "battle_pass.json";

    explicit BattlePassLibrary(const Ptr<ISimpleDiskStorage>& storage);

    /// The defaults when the file cannot be read, which is logged.
    Ptr<BattlePassSettings> battlePassSettings;
};

} // namespace tw
