#pragma once

#include "base/Event.h"
#include "base/Ptr.h"
#include "game/server/models/IServerModel.h"

#include <string>

namespace tw {

struct RecompenseHelper;

/// The battle pass's catalogue values and requests. Its state is the document's `battle_pass`, and the outcome of a
/// request shows only there. Without a catalogue the values are empty or zero.
class IBattlePassModel : public virtual IServerModel {
public:
    Event<> onDataChange;

    virtual Ptr<RecompenseHelper> baseReward() const = 0;
    /// What the golden pass adds.
    virtual Ptr<RecompenseHelper> vipReward() const = 0;
    virtual int goldDays() const = 0;
    virtual int pointsGoal() const = 0;

    virtual void getGoalReward(const std::string& goalId) = 0;
    virtual void getBattlePassReward() = 0;
    virtual void rerollGoal(const std::string& goalId) = 0;
};

} // namespace tw
