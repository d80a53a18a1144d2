#pragma once

#include "game/data/player/GOPlayerQuests.h"
#include "game/quest/QuestTemplate.h"

namespace tw {

/// A quest's template joined with the player's progress in it.
class QuestWrapper final : public virtual Object {
public:
    QuestWrapper(Ptr<GOPlayerQuest> quest, Ptr<QuestTemplate> questTemplate)
        : template_(std::move(questTemplate)), quest(std::move(quest)) {}

    Ptr<QuestTemplate> template_;
    Ptr<GOPlayerQuest> quest; // empty for a completed quest

    bool isFinished() const { return quest && quest->status == QuestStatus::finished; }
};

} // namespace tw
