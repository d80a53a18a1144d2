// The kinds of node. A node's keys in a document are its field names.
//
// The cutscene kind and the encounter are the only kinds of their families, so each carries its shot, or its quest to
// start, without a base of its own. The command names of the server's requests, which an editor offers for a message
// node, are not gathered: the client edits no document. For the same reason a comment's copy has corners of its own,
// and each kind's type name, set in its constructor, stands for the class attribute that would name it.
#pragma once

#include "game/sequences/CutsceneSequence.h"
#include "game/sequences/documents/NodeSequenceModel.h"

namespace tw {

// A declaration is enough here, as NodeAction holds just a pointer; NodeKinds.cpp includes the
// full type to clone it.
struct BaseActionData;

// The keys initial_quest, isEncounter and version also occur in a document's heading. readHeading
// stores those in the NodeSequenceModel, apart from the values in this node.
struct NodeDocumentMission : Node {
    NodeDocumentMission() { nodeType = "documentMission"; }

    std::string initial_quest;
    bool isEncounter = false;
    int version = 0;
    int autobattle_price = 0;

    TW_RECORD(NodeDocumentMission, Node);

protected:
    // These are plain strings that the compiler cannot check against the fields, here and in the
    // other kinds: whoever renames a field has to change its name in this list and in the
    // TW_FIELDS table too.
    List<std::string> notCopied() const override { return {"version"}; }
};

struct NodeDocumentQuest : Node {
    NodeDocumentQuest() { nodeType = "documentQuest"; }

    int version = 0;
    bool isShowed = false;
    List<Ptr<Loot>> rewards;
    List<Ptr<QuestRequirements>> reqs;
    std::string regionName;
    std::string picture;
    std::string series;
    std::string sort_id;
    // This flag and the next start as false in the node, whereas a heading that lacks the same
    // keys reads as true in readHeading.
    bool isAutoStart = false;
    bool isAutoComplete = false;
    bool disabled = false;
    int priority = 0;
    List<Ptr<QuestStartDateTime>> start;
    int start_duration = 0;
    int duration = 0;
    int resurrected_cooldown = 0;
    std::string stop;
    List<std::string> questTags = {"autostart", "autocomplete"};

    TW_RECORD(NodeDocumentQuest, Node);

protected:
    List<std::string> notCopied() const override { return {"version", "picture", "series", "sort_id"}; }
};

// The two nested records hold numbers that belong together, so that a document can give them as
// objects: one range in rnd_team_generate, and any number of level and weight pairs in override.
struct NodeEncounter : Node {
    struct RndTeamGenerate : Record {
        float min = 1;
        float max = 1;

        TW_RECORD(RndTeamGenerate);
    };

    struct AutolevelOverride : Record {
        int level = 0;
        float weight = 0;

        TW_RECORD(AutolevelOverride);
    };

    NodeEncounter() { nodeType = "encounter"; }

    std::string initial_quest;
    bool isExtraEncounter = false;
    bool isHardMode = false;
    bool dontHideOnFinish = false;
    int difficulty = 0;
    List<std::string> factions;
    int max_level = 0;
    int turn_limit = 0;
    int troop_size = 0;
    bool isAutolevel = false;
    float coef_of_variation = 1;
    float coef_of_scale = 1;
    // Made anew for each encounter, so there is a range from 1 to 1 even when nothing sets it, and
    // two encounters built separately do not share one.
    Ptr<RndTeamGenerate> rnd_team_generate = make<RndTeamGenerate>();
    // The word is special to C++ only after a function's declarator, so it is a legal field name,
    // and it has to stay because it is the key in documents.
    List<Ptr<AutolevelOverride>> override;
    bool battle_modifiers_available = true;
    bool growing_difficulty = false;
    float autolevelMultiplier = 1;
    int autolevelOffset = 0;
    List<Ptr<Loot>> level_rewards;
    int autobattle_price = 0;
    BattleArena battleArena = BattleArena::Jungle;
    List<Ptr<VisualNodeCounter>> counters;

    TW_RECORD(NodeEncounter, Node);

protected:
    // The list holds names of this struct alone and does not add those that Node's own version
    // returns.
    List<std::string> notCopied() const override {
        return {"isExtraEncounter",    "isHardMode",      "dontHideOnFinish",  "isAutolevel",
                "coef_of_variation",   "coef_of_scale",   "rnd_team_generate", "override",
                "autolevelMultiplier", "autolevelOffset", "autobattle_price",  "battleArena"};
    }
};

struct NodeBattle : Node {
    NodeBattle() { nodeType = "battle"; }

    int troop_size = 0;
    int battle_difficulty = 0;
    // The encounter calls its own arena battleArena, so the two kinds use different keys for the
    // same enumeration.
    BattleArena arena = BattleArena::Jungle;
    List<Ptr<EnemyParameters>> troop;
    List<Ptr<Loot>> rewards;
    List<Ptr<VisualNodeCounter>> counters;
    std::string vip_multiplier_type;
    std::string player_avatar;
    std::string player_name;
    std::string battle_modifier = "Random";

    TW_RECORD(NodeBattle, Node);
};

struct NodeChest : Node {
    NodeChest() { nodeType = "chest"; }

    List<Ptr<Loot>> rewards;
    List<Ptr<VisualNodeCounter>> counters;
    std::string vip_multiplier_type;

    TW_RECORD(NodeChest, Node);
};

// There are two separate counts: the node's own, which starts at 1, and one in each ChestSetting,
// which starts at 0.
struct NodeMultiChest : Node {
    struct ChestSetting : Record {
        int value = 0;
        int count = 0;

        TW_RECORD(ChestSetting);
    };

    NodeMultiChest() { nodeType = "multi_chest"; }

    int count = 1;
    int randomSeed = 0;
    List<Ptr<ChestSetting>> settings;
    List<Ptr<Loot>> rewards;
    List<Ptr<Loot>> inventory;
    List<Ptr<VisualNodeCounter>> counters;
    std::string vip_multiplier_type;

    TW_RECORD(NodeMultiChest, Node);

protected:
    List<std::string> notCopied() const override { return {"count", "inventory"}; }
};

struct NodeNPC : Node {
    NodeNPC() { nodeType = "npc"; }

    List<Ptr<VisualNodeCounter>> counters;

    TW_RECORD(NodeNPC, Node);
};

struct NodeSubmission : Node {
    NodeSubmission() { nodeType = "submission"; }

    std::string submission_id;
    List<Ptr<VisualNodeCounter>> counters;

    TW_RECORD(NodeSubmission, Node);
};

struct NodeFinal : Node {
    NodeFinal() { nodeType = "final"; }

    TW_RECORD(NodeFinal, Node);
};

// Both lists hold the same type of record, so only the key tells a requirement from a goal;
// swapping them would still compile and load.
struct NodePhase : Node {
    NodePhase() { nodeType = "phase"; }

    bool blockInput = false;
    List<Ptr<QuestRequirements>> requirements;
    List<Ptr<QuestRequirements>> goals;

    TW_RECORD(NodePhase, Node);

protected:
    List<std::string> notCopied() const override { return {"blockInput"}; }
};

// Read in two steps: the merge sets actionType, then mergeQuestAction creates the matching action
// and fills it. Until then action is null, and Clone allows for that.
struct NodeAction : Node {
    NodeAction() { nodeType = "action"; }
    Ptr<Node> Clone() override;

    std::string actionType;
    /// Of the class that `actionType` names, so the loader fills it by itself.
    Ptr<BaseActionData> action;

    TW_RECORD(NodeAction, Node);
};

/// No document can hold one.
struct NodeCondition : NodeAction {
    // The base constructor has already set "action" by the time this body runs, so the assignment
    // replaces it. The kind is not in NodeFactory's list, which is why readNode finds no such
    // type.
    NodeCondition() { nodeType = "condition"; }

    TW_RECORD(NodeCondition, NodeAction);
};

// Derives from Node and not from NodeAction, although it has an actionType as well. The cast in
// readNode therefore passes it by, and a document with such a node loads without a factory of
// actions.
struct NodeSpecialAction : Node {
    NodeSpecialAction() { nodeType = "special_action"; }

    std::string actionType;

    TW_RECORD(NodeSpecialAction, Node);
};

struct NodeAnd : Node {
    NodeAnd() { nodeType = "and"; }

    TW_RECORD(NodeAnd, Node);
};

struct NodeSequence : Node {
    // The one type name here that begins with a capital; it is registered exactly as written.
    NodeSequence() { nodeType = "Sequence"; }
    Ptr<Node> Clone() override;

    // Made together with the node because Clone uses it directly, so code that replaces it has to
    // put another sequence in its place, not null.
    Ptr<CutsceneSequence> sequence = make<CutsceneSequence>();

    TW_RECORD(NodeSequence, Node);
};

struct NodeCutscene : Node {
    NodeCutscene() { nodeType = "cutscene"; }
    Ptr<Node> Clone() override;

    // Present from the start for the same reason as a NodeSequence's sequence: Clone calls copy on
    // it without asking whether it is there.
    Ptr<SequenceShot> shot = make<SequenceShot>();

    TW_RECORD(NodeCutscene, Node);
};

// Holds the other sequence by name alone, so loading this node does not load that sequence.
struct NodeSequenceInclude : Node {
    NodeSequenceInclude() { nodeType = "include"; }

    std::string sequenceName;

    TW_RECORD(NodeSequenceInclude, Node);
};

struct NodeStartSequenceInclude : Node {
    NodeStartSequenceInclude() { nodeType = "start_include"; }

    TW_RECORD(NodeStartSequenceInclude, Node);
};

struct NodeComment : Node {
    NodeComment() { nodeType = "comment"; }

    // Neither corner is made with the node, unlike an encounter's rnd_team_generate, so a newly
    // built comment has no area until both are set.
    Ptr<Position2D> encloseMinPose;
    Ptr<Position2D> encloseMaxPose;

    TW_RECORD(NodeComment, Node);
};

} // namespace tw
