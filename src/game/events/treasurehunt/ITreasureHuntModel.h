#pragma once

#include "base/Event.h"
#include "game/data/requirements/IRequirementExtractor.h"
#include "game/server/ServerAnswer.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct RecompenseHelper;

/// The running treasure hunt. Every question is answered against the server's clock, but the events come only with
/// changes of the document.
class ITreasureHuntModel : public virtual IServerModel, public virtual IRequirementExtractor {
public:
    Event<> onDataUpdate;
    /// The player's active missions have changed.
    Event<> onMissionDataUpdate;
    Event<> onLogUpdate;
    /// Events have stopped being available.
    Event<> onEventFinished;

    /// In seconds.
    virtual std::int64_t duration() const = 0;
    virtual bool isPremium() const = 0;
    /// Picks an event, with input blocked.
    virtual void runEvent(const std::string& id, Action<const ServerAnswer&> callback) = 0;
    virtual void getLog() = 0;
    /// A refusal calls `onError` alone, and nothing without one: the reward window gives its claim button back on it.
    virtual void claim(Action<const Ptr<RecompenseHelper>&> onDone, Action<const std::string&> onError = {}) = 0;
    /// A hunt is running.
    virtual bool isEventsActive() const = 0;
    /// It is running and offers events.
    virtual bool isEventsAvalible() const = 0;
    /// True only for the event that the player has picked.
    virtual bool isEventAvalible(const std::string& id) const = 0;
    virtual bool hasCurrentReward() const = 0;
    /// `onLoad` may come twice: at once for the player, and again for the others.
    virtual void loadLogUsersInfo(Action<> onLoad) = 0;
    /// In seconds; negative after the end.
    virtual std::int64_t getTimeLeft() const = 0;
};

} // namespace tw
