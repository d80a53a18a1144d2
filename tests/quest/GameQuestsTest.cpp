#include "game/quest/IQuestLibrary.h"
#include "game/quest/actions/QuestKinds.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

/// Kinds that none of the game's own quests uses yet.
constexpr const char* kUnusedKinds[] = {
    "active_quest_condition",
    "active_ui_element",
    "camera_fly",
    "cancel_encounters",
    "change_material_keyword",
    "change_sequence_set",
    "clear_screen_stack",
    "close_dialog",
    "close_otherui_trigger",
    "close_screen_trigger",
    "cmd",
    "counter",
    "counter_trigger",
    "crit_attack_started",
    "enemy_selector_started",
    "episode_activate",
    "episode_start",
    "free_attack_complete",
    "free_attack_started",
    "gesture_close",
    "has_default_region_condition",
    "hero_add",
    "hero_delete",
    "hero_exp",
    "heroes_recovery_trigger",
    "interact_with_object",
    "interact_with_object_trigger",
    "interact_with_ui_trigger",
    "inventory_swap",
    "level_received_trigger",
    "mission_finish",
    "mission_finish_and_process_rewards",
    "mission_started_trigger",
    "neverend",
    "open_encounter",
    "open_otherui_trigger",
    "open_screen",
    "pause_battle",
    "play_sequence",
    "portrait_interaction",
    "quest_active_mode",
    "quest_active_mode_trigger",
    "quest_run_and_finish",
    "resume_battle",
    "scene_open_block",
    "scenes_loaded_trigger",
    "server_message_received",
    "set_camera_fov",
    "set_defenders",
    "set_ignore_quest_actions_on_client",
    "set_scrollbar_value",
    "set_team",
    "set_team_on_client",
    "shot_played",
    "show_battle_portrait_hand",
    "show_tooltip",
    "start_battle",
    "start_mission_clent",
    "stash_remove",
    "storage",
    "substitute_ability",
    "tactic_selected",
    "tactic_setter",
    "tactics_showed",
    "task_filled_trigger",
    "team_quantity_change",
    "template",
    "toggle_background_active",
    "toggle_blood_setting",
    "try_open_scene_trigger",
    "tutor_stamina_recovery_stop",
    "ui_elem_enabled",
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
