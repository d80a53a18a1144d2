/*
 * Lists the fields of each node kind, whose names are its keys in a document, and overrides Clone
 * where a kind holds an action, a sequence or a shot. Each override starts from Node::Clone and
 * then puts a copy of the held object in the new node, so that the two nodes do not share it. A
 * field missing from its table is not known by name to the code that works from these tables.
 */
#include "game/sequences/documents/NodeKinds.h"

#include "base/Fields.h"
#include "game/quest/actions/BaseActionData.h"

namespace tw {

TW_FIELDS(NodeDocumentMission, initial_quest, isEncounter, version, autobattle_price);
TW_FIELDS(NodeDocumentQuest, version, isShowed, rewards, reqs, regionName, picture, series, sort_id, isAutoStart,
          isAutoComplete, disabled, priority, start, start_duration, duration, resurrected_cooldown, stop, questTags);
TW_FIELDS(NodeEncounter::RndTeamGenerate, min, max);
TW_FIELDS(NodeEncounter::AutolevelOverride, level, weight);
TW_FIELDS(NodeEncounter, initial_quest, isExtraEncounter, isHardMode, dontHideOnFinish, difficulty, factions, max_level,
          turn_limit, troop_size, isAutolevel, coef_of_variation, coef_of_scale, rnd_team_generate, override,
          battle_modifiers_available, growing_difficulty, autolevelMultiplier, autolevelOffset, level_rewards,
          autobattle_price, battleArena, counters);
TW_FIELDS(NodeBattle, troop_size, battle_difficulty, arena, troop, rewards, counters, vip_multiplier_type,
          player_avatar, player_name, battle_modifier);
TW_FIELDS(NodeChest, rewards, counters, vip_multiplier_type);
TW_FIELDS(NodeMultiChest::ChestSetting, value, count);
TW_FIELDS(NodeMultiChest, count, randomSeed, settings, rewards, inventory, counters, vip_multiplier_type);
TW_FIELDS(NodeNPC, counters);
TW_FIELDS(NodeSubmission, submission_id, counters);
TW_TABLE(NodeFinal) {}
TW_FIELDS(NodePhase, blockInput, requirements, goals);
// The action itself is left out because its class depends on actionType;
// NodeEditorModelFile::mergeQuestAction fills it after the merge.
TW_FIELDS(NodeAction, actionType);
TW_TABLE(NodeCondition) {}
TW_FIELDS(NodeSpecialAction, actionType);
TW_TABLE(NodeAnd) {}
TW_FIELDS(NodeSequence, sequence);
TW_FIELDS(NodeCutscene, shot);
TW_FIELDS(NodeSequenceInclude, sequenceName);
TW_TABLE(NodeStartSequenceInclude) {}
TW_FIELDS(NodeComment, encloseMinPose, encloseMaxPose);

Ptr<Node> NodeAction::Clone() {
    const Ptr<NodeAction> copy = Node::Clone().as<NodeAction>();
    copy->action = action ? action->Clone() : nullptr;
    return copy;
}

Ptr<Node> NodeSequence::Clone() {
    const Ptr<NodeSequence> copy = Node::Clone().as<NodeSequence>();
    copy->sequence = sequence->copy("");
    return copy;
}

Ptr<Node> NodeCutscene::Clone() {
    const Ptr<NodeCutscene> copy = Node::Clone().as<NodeCutscene>();
    // SequenceShot::copy empties cutsceneHeroes and rolls the chance again: with a chance of 0.3
    // the clone may come out unlike its source, while 1 or more succeeds without a roll.
    copy->shot = shot->copy();
    return copy;
}

} // namespace tw
