#pragma once

#include "base/Event.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// The player's visible quests and achievements, current and completed.
class IQuestsModel : public virtual IServerModel {
public:
    Event<> onQuestsChanged;

    /// Those to claim first and the completed ones last; otherwise by series and sorting id.
    virtual List<Ptr<QuestWrapper>> quests() = 0;
    virtual List<Ptr<QuestWrapper>> achievements() = 0;
    /// The quest that counts the day's quests, if there is one. It is not among `quests`.
    virtual Ptr<QuestWrapper> progressQuest() = 0;
    /// Nothing for an empty id.
    virtual Ptr<QuestWrapper> wrapQuest(const std::string& questId) = 0;

    /// Claims a finished quest's rewards.
    virtual void onClaim(const std::string& questId, Action<const Ptr<RecompenseHelper>&> onDone,
                         Action<const std::string&> onError) = 0;
    virtual bool isMayQuestReset() const = 0;
    virtual void dailyQuestsReset() = 0;
};

} // namespace tw
