#pragma once

#include "game/quest/QuestTemplate.h"

namespace tw {

/// The quests of the downloaded quest files.
class IQuestLibrary : public virtual Object {
public:
    /// Nothing, after a logged error, for an unknown id.
    virtual Ptr<QuestTemplate> getQuest(const std::string& questId) = 0;
};

} // namespace tw
