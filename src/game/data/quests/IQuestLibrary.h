#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/quests/QuestTemplate.h"

namespace tw {

/// The quests of the downloaded quest files, by file name. Unlike the other libraries it is empty until its `update`.
class IQuestLibrary : public virtual ISimpleLibrary<QuestTemplate> {
public:
    /// The premium price of a reset of the daily quests.
    virtual int resetCost() const = 0;

    /// Nothing, after a logged error, for an unknown id.
    virtual Ptr<QuestTemplate> getQuest(const std::string& questId) = 0;
    virtual bool containQuest(const std::string& questId) const = 0;
    virtual List<Ptr<QuestTemplate>> getAllQuests() const = 0;

    template <class Predicate>
    List<Ptr<QuestTemplate>> getQuests(Predicate passes) const {
        return getAllQuests().filter(passes);
    }

    /// What unlocks a feature: the requirements of the first node that turns its flag off. Empty when none does.
    virtual List<Ptr<Requirement>> requirements(GlobalFlags lockingFlag) const = 0;
};

} // namespace tw
