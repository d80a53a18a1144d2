#pragma once

#include "base/Event.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// One task of the player document.
struct HeroTaskWrapper : Record {
    std::string id;
    Ptr<HeroTaskData> data;
    List<Ptr<PlayerHero>> runTeam; // empty until the task is started

    bool completed() const { return data->status == HeroTaskData::Status::complete; }
    bool running() const { return data->status == HeroTaskData::Status::run; }
    bool bonusRewardsReceived() const { return data->bonus == 1; }
};

/// The errands on which the player's heroes can be sent. The server decides every outcome.
class IHeroTasksModel : public virtual IServerModel {
public:
    Event<> onHeroTasksChanged;

    virtual List<Ptr<HeroTaskWrapper>> tasks() = 0;
    /// `onAnswered` comes with the answer, whether it is a refusal or not.
    virtual void start(const std::string& taskId, const List<std::string>& team, Action<> onAnswered = {}) = 0;
    /// The callback comes for every answer; after a refusal its reward is empty.
    virtual void claim(const std::string& taskId, Action<const Ptr<RecompenseHelper>&> callback) = 0;
    virtual void skip(const std::string& taskId, Action<> onAnswered = {}) = 0;
    /// Forgets the task list; the next read builds it anew.
    virtual void cleanOldTasks() = 0;
};

} // namespace tw
