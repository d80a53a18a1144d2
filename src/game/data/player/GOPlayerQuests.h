#pragma once

// The player's quest progress, as the server reports it.

#include "base/Record.h"

namespace tw {

enum class QuestStatus { available = 1, active = 2, finished = 3, completed = 4 };
TW_ENUM(QuestStatus);

enum class QuestNodeStatus { inactive, active, finished, completed };
TW_ENUM(QuestNodeStatus);

enum class QuestNodeAction { init, exit };
TW_ENUM(QuestNodeAction);

enum class QuestsModifiers { daily_quest_reset };
TW_ENUM(QuestsModifiers);

struct GOPlayerNodeResult : Record {
    bool complete = false;
    int count = 0;

    TW_RECORD(GOPlayerNodeResult);
};

struct GOPlayerQuestNode : Record {
    QuestNodeStatus status = QuestNodeStatus::inactive;
    std::string needs_client_actions;           // which of the node's actions the client must run now
    StringMap<Ptr<GOPlayerNodeResult>> results; // by condition id

    TW_RECORD(GOPlayerQuestNode);
};

struct GOPlayerQuest : Record {
    QuestStatus status{}; // no named value until the server sends one
    StringMap<Ptr<GOPlayerQuestNode>> nodes;
    std::int64_t start_quest = 0;

    TW_RECORD(GOPlayerQuest);
};

struct GOPlayerCooldownQuest : Record {
    std::int64_t cooldown_at = 0;
    int cooldown_duration = 0;

    std::int64_t cooldown_end_at() const { return cooldown_at + cooldown_duration; }

    TW_RECORD(GOPlayerCooldownQuest);
};

struct GOPlayerQuests : Record {
    StringMap<Ptr<GOPlayerQuest>> current;
    StringMap<Ptr<GOPlayerCooldownQuest>> on_cooldown;
    StringMap<std::string> completed;
    StringMap<int> modifiers; // by QuestsModifiers name

    TW_RECORD(GOPlayerQuests);
};

} // namespace tw
