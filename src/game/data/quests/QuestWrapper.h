#pragma once

#include "base/Delegate.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/quests/QuestTemplate.h"

namespace tw {

enum class QuestType { SimpleQuest, SimpleAchievement, AchievementEpisode, AchievementSeries };

/// A quest's template joined with the player's progress in it.
class QuestWrapper final : public virtual Object {
public:
    QuestWrapper(Ptr<GOPlayerQuest> quest, Ptr<QuestTemplate> questTemplate)
        : template_(std::move(questTemplate)), quest(std::move(quest)) {}

    Ptr<QuestTemplate> template_;    // empty when the library lacks the quest
    Ptr<GOPlayerQuest> quest;        // empty for a completed quest
    bool transportAvailable = false; // a window offers to take the player there

    /// Its rewards wait to be claimed.
    bool isFinished() const { return quest && quest->status == QuestStatus::finished; }
    bool isComplete() const { return !quest || quest->status == QuestStatus::completed; }
    QuestType type() const;
    /// For an achievement of a series: the number that ends its id, after an underscore.
    std::optional<int> episode() const;
    bool isHardMode() const;

    /// The id of the first of the player's nodes that passes; empty for none.
    std::string searchNode(const Delegate<bool(const Ptr<GOPlayerQuestNode>&)>& predicate) const;
};

namespace QuestWrapperExtension {
bool isAchievement(const Ptr<QuestTemplate>& quest);
bool isVisible(const Ptr<QuestTemplate>& quest);
} // namespace QuestWrapperExtension

} // namespace tw
