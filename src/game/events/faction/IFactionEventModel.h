#pragma once

#include "base/Event.h"
#include "game/data/requirements/IRequirementExtractor.h"
#include "game/events/faction/FactionEventSettings.h"
#include "game/server/ServerAnswer.h"
#include "game/server/models/IServerModel.h"

namespace tw {

class RecompenseHandle;
struct GOFactionEvent;

/// The faction event: the server gives the player one faction and one of its tiers, whose goals are counted in battle.
class IFactionEventModel : public virtual IServerModel, public virtual IRequirementExtractor {
public:
    Event<> onDataUpdate;

    /// In seconds.
    virtual std::int64_t duration() const = 0;
    /// Empty without an event.
    virtual Ptr<GOFactionEvent> faction_event() const = 0;
    virtual Ptr<FactionEventSettings> settings() = 0;
    virtual bool isEventActive() const = 0;
    /// It is active and the player has a tier.
    virtual bool isEventAvalible() const = 0;
    /// In seconds; negative after the end.
    virtual std::int64_t getTimeLeft() const = 0;

    virtual void claimFreeReward(Action<const ServerAnswer&> onDone = {}) = 0;
    virtual void buyReward(Action<const ServerAnswer&> onDone = {}) = 0;
    /// Has the server check the goals. `onDone` must dispose the handle; a refusal calls nothing.
    virtual void getChanged(Action<const Ptr<RecompenseHandle>&> onDone = {}) = 0;

    /// How many milestones the counters satisfy, acknowledged or not; -1 while the event is not available.
    virtual int getMilestoneAfterCheck() const = 0;
    /// Whether a diff of the scheduler's events concerns this one.
    virtual bool isMessageChangeModel(const Json& diff) const = 0;
    /// The settings of the player's tier, if there are any.
    virtual Ptr<FactionTierData> getCurrentSettings() = 0;
};

} // namespace tw
