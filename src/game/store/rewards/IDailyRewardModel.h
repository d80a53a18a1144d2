#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/server/models/IServerModel.h"
#include "game/store/rewards/DailyRewardTemplate.h"

namespace tw {

/// The player's daily-reward packages: started for a price, then claimed day by day.
class IDailyRewardModel : public virtual IServerModel {
public:
    Event<> onDailyRewardsChanged;

    /// Until the next day begins on the player's calendar.
    virtual int secondsUntilNextRewards() const = 0;
    /// By id.
    virtual const List<DailyRewardWrapper>& currents() const = 0;
    virtual void startDailyReward(const std::string& id) = 0;
    virtual void claimDailyReward(const std::string& id) = 0;
};

} // namespace tw
