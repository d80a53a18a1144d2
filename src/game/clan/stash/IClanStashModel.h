#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "game/data/clan/ClanEnums.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct RecompenseHelper;

/// The clan's stash of clan points, which is paid out as salary: each rank has a share, a fraction that its members
/// divide equally.
class IClanStashModel : public virtual IServerModel {
public:
    Event<> onClanStashUpdate;

    /// `onDone` is not called after a refusal.
    virtual void claimStash(Action<> onDone) = 0;
    /// A refusal is told to the player, and then `onRefused` is called.
    virtual void editStash(float leader, float firstAssistant, float officer, float member,
                           Action<> onRefused = {}) = 0;

    virtual OrderedMap<ClanMemberRank, float> getClanStashSettings() const = 0;
    virtual int getClanStashValue() const = 0;
    /// The salary that waits to be claimed, or else the one to expect.
    virtual int getMyStashReward() const = 0;
    /// The salary to expect under other shares.
    virtual int getMyStashReward(float leader, float firstAssistant, float officer, float member) const = 0;
    /// The salary that waits to be claimed, if any.
    virtual Ptr<RecompenseHelper> isRewardAvalible() const = 0;
};

} // namespace tw
