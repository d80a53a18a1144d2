#pragma once

// The static description of a quest, as read from its file.

#include "base/Record.h"

namespace tw {

struct BaseActionData;
struct RecompenseHelper;
struct Requirement;

enum class QuestTags {
    interface_show,
    autostart,
    autocomplete,
    regular,
    refreshable,
    daily,
    story_main,
    story_side,
    achievement,
    burn_reward,
    daily_reward,
    resurrected,
    daily_quests_progress,
    bought_rewards
};
TW_ENUM(QuestTags);

/// One entry of an action list.
struct GOQuestActionData {
    std::string actionId;       // "quest_node_index", so it repeats among the lists of a node
    std::string actionDataName; // the key of its kind
    Ptr<BaseActionData> actionData;
};

/// The lists "client" and "server" of one phase of a node.
using QuestActionLists = StringMap<List<GOQuestActionData>>;

/// One node of a quest.
struct GOQuestPhase : Record {
    bool blockInput = false; // while its completion is being reported
    List<Ptr<Requirement>> reqs;
    List<Ptr<Requirement>> goals;
    QuestActionLists init; // these two are filled by the quest library
    QuestActionLists exit;

    TW_RECORD(GOQuestPhase);
};

struct QuestTemplate : Record {
    std::string id;
    std::string sort_id;
    bool autostart = false;
    bool autocomplete = false;
    std::string region;
    std::string picture;
    std::string series;      // the achievements of one series are its episodes
    List<std::string> start; // the start times of a periodic quest
    int duration = 0;        // seconds that it then runs
    int resurrected_cooldown = 0;
    std::string stop;
    StringMap<int> tags; // only the names count
    List<Ptr<Requirement>> reqs;
    Ptr<RecompenseHelper> rewards;
    StringMap<Ptr<GOQuestPhase>> nodes;

    /// The quest's kind for statistics, by its id.
    std::string getQuestType() const;
    bool hasTag(QuestTags tag) const;
    const std::string& sorted_id() const { return sort_id.empty() ? id : sort_id; }
    bool isPeriodic() const { return !start.empty(); }

    TW_RECORD(QuestTemplate);
};

} // namespace tw
