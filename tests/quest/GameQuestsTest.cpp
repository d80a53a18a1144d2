#include "game/quest/IQuestLibrary.h"
#include "game/quest/actions/QuestKinds.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

/// Kinds that none of the game's own quests uses yet.
constexpr const char* kUnusedKinds[] = {
    "active_quest_condition",
    "cancel_encounters",
    "close_screen_trigger",
    "cmd",
    "counter",
    "counter_trigger",
    "episode_activate",
    "episode_start",
    "has_default_region_condition",
    "hero_add",
    "hero_delete",
    "hero_exp",
    "heroes_recovery_trigger",
    "interact_with_object_trigger",
    "inventory_swap",
    "level_received_trigger",
    "mission_finish",
    "mission_finish_and_process_rewards",
    "mission_started_trigger",
    "neverend",
    "quest_active_mode",
    "quest_active_mode_trigger",
    "quest_run_and_finish",
    "set_defenders",
    "set_scrollbar_value",
    "start_mission_clent",
    "stash_remove",
    "storage",
    "task_filled_trigger",
    "template",
    "tutor_stamina_recovery_stop",
};

using GameQuestsTest = ModelTest;

/// Every kind that a quest can name is used by one of the game's own quests, so that none is built for nothing and
/// each is played where a player meets it; and a kind that a quest starts using leaves the table above.
TEST_F(GameQuestsTest, EveryKindIsUsedByTheGamesQuests) {
    std::set<std::string> used;
    for (const Ptr<QuestTemplate>& quest : service<IQuestLibrary>()->getAllQuests()) {
        for (const auto& [nodeId, node] : quest->nodes) {
            for (const QuestActionLists* lists : {&node->init, &node->exit}) {
                for (const auto& [listName, entries] : *lists) {
                    for (const GOQuestActionData& entry : entries) {
                        used.insert(entry.actionDataName);
                    }
                }
            }
        }
    }
    const std::set<std::string> unused(std::begin(kUnusedKinds), std::end(kUnusedKinds));
    for (const QuestKinds::Row& kind : QuestKinds::all()) {
        if (unused.contains(kind.key)) {
            EXPECT_FALSE(used.contains(kind.key)) << kind.key << " is used now: take it out of the table";
        } else {
            EXPECT_TRUE(used.contains(kind.key)) << kind.key << " is used by none of the game's quests";
        }
    }
}

} // namespace
} // namespace tw
