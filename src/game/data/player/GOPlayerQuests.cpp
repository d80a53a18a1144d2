/*
 * Lists the names of the quest enums and the stored fields of the quest progress records.
 */
#include "game/data/player/GOPlayerQuests.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(QuestStatus, available, active, finished, completed);
TW_ENUM_VALUES(QuestNodeStatus, inactive, active, finished, completed);
TW_ENUM_VALUES(QuestNodeAction, init, exit);
TW_ENUM_VALUES(QuestsModifiers, daily_quest_reset);
TW_FIELDS(GOPlayerNodeResult, complete, count);
TW_FIELDS(GOPlayerQuestNode, status, needs_client_actions, results);
TW_FIELDS(GOPlayerQuest, status, nodes, start_quest);
// The end time is not listed because cooldown_end_at computes it: 1000 plus 60 gives 1060.
TW_FIELDS(GOPlayerCooldownQuest, cooldown_at, cooldown_duration);
TW_FIELDS(GOPlayerQuests, current, on_cooldown, completed, modifiers);

} // namespace tw
