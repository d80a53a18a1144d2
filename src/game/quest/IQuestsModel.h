#pragma once

#include "game/quest/QuestWrapper.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// The player's quests and achievements.
class IQuestsModel : public virtual IServerModel {
public:
    /// Nothing for an empty id.
    virtual Ptr<QuestWrapper> wrapQuest(const std::string& questId) = 0;
};

} // namespace tw
