#include "standin/features/Quests.h"

#include "standin/features/Missions.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"
#include <algorithm>

namespace tw::standin {
namespace {

enum QuestStatus { kQuestActive = 2, kQuestFinished = 3 };
enum NodeStatus { kNodeInactive, kNodeActive, kNodeFinished, kNodeCompleted };

/// Far more than any chain of quests needs; it only stops quests that restart each other at once.
constexpr int kMostPasses = 100;

/// A team has this many places; a lesson that names more heroes fills them in its order.
constexpr std::size_t kTeamPlaces = 3;

/// Until the first game start the client has no document, so nothing is pushed to it.
constexpr char kStartedNote[] = "quests_started";

const Json& questTemplate(const Call& call, const std::string& id) {
    return call.data("quests/" + id + ".json");
}

std::string questPath(const std::string& id) {
    return "quests.current." + id;
}

std::string nodePath(const std::string& questId, const std::string& nodeId) {
    return questPath(questId) + ".nodes." + nodeId;
}

std::string goalCountPath(const std::string& node, std::size_t goal) {
    return node + ".results." + std::to_string(goal) + ".count";
}

bool hasTag(const Json& quest, const std::string& tag) {
    return valueAt(quest, "tags").contains(tag);
}

bool compare(std::int64_t value, const std::string& token, std::int64_t wanted) {
    if (token == "!=") {
        return value != wanted;
    }
    return token.find(value < wanted ? '<' : value > wanted ? '>' : '=') != std::string::npos;
}

bool itemHolds(const Call& call, const std::string& questId, const std::string& entity, const Json& item) {
    if (entity == "episode_complete") {
        return isEpisodeFinished(call, item.at(0), item.at(1));
    }
    const std::string name = item;
    if (entity == "flag" || entity == "no_flag") {
        return (call.number("flags." + name) == 1) == (entity == "flag");
    }
    if (entity == "stash_exists") {
        return call.has("stash.by_name." + name);
    }
    if (entity == "quest_complete") {
        return call.has("quests.completed." + name);
    }
    if (entity == "not_available_quest_with_tags") {
        const std::vector<std::string>& ids = call.dataIds("quests");
        return std::none_of(ids.begin(), ids.end(), [&](const std::string& id) {
            return call.has(questPath(id)) && hasTag(questTemplate(call, id), name);
        });
    }
    if (entity == "nodes") {
        return call.number(nodePath(questId, name) + ".status") == kNodeCompleted;
    }
    throw std::runtime_error("No rule tests the requirement " + entity);
}

bool forbids(const Json& requirements, const std::string& flag) {
    if (!requirements.is_array()) {
        return false;
    }
    return std::any_of(requirements.begin(), requirements.end(), [&](const Json& requirement) {
        if (requirement.at(0) != "no_flag") {
            return false;
        }
        const Json& flags = requirement.at(2);
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    });
}

/// `counted` is what a "+" goal has gathered so far.
bool requirementHolds(const Call& call, const std::string& questId, const Json& requirement, std::int64_t counted) {
    const std::string entity = requirement.at(0);
    if (entity == "node_init_complete") {
        return true; // a node's goals are looked at only once its init actions are done
    }
    const std::string token = requirement.at(1);
    const Json& operand = requirement.at(2);
    if (token == "&&" || token == "||") {
        const auto passes = [&](const Json& item) { return itemHolds(call, questId, entity, item); };
        return token == "&&" ? std::all_of(operand.begin(), operand.end(), passes)
                             : std::any_of(operand.begin(), operand.end(), passes);
    }
    if (entity == "counter") {
        return token == "+" ? counted >= requirement.at(3).get<std::int64_t>()
                            : compare(call.number("counters." + operand.get<std::string>()), token, requirement.at(3));
    }
    if (entity == "level" || entity == "total_hero_weight") {
        return compare(call.number(entity == "level" ? entity : "heroes." + entity), token, operand);
    }
    throw std::runtime_error("No rule tests the requirement " + entity);
}

/// One sweep over the quests. Its changes go into a push of their own, which starts with the first of them.
class QuestRun {
public:
    explicit QuestRun(Call& call) : _call(call) {}

    void advanceAll() {
        // The story first, and the gifts that come back after it: a gift waits for a lesson that starts in the same
        // sweep.
        std::vector<std::string> ids = _call.dataIds("quests");
        std::stable_partition(ids.begin(), ids.end(),
                              [&](const std::string& id) { return !hasTag(questTemplate(_call, id), "resurrected"); });
        for (int pass = 0, before = -1; before != _changes && pass < kMostPasses; ++pass) {
            before = _changes;
            for (const std::string& id : ids) {
                advanceQuest(id);
            }
        }
    }

    /// The player's setting a flag that a running quest must not have ends that quest unfinished: that is how a
    /// skipped tutorial stops. A quest's own server actions may set such a flag and still finish.
    void cancelWhereForbidden(const std::string& flag) {
        for (const std::string& id : _call.dataIds("quests")) {
            if (_call.has(questPath(id)) && forbids(valueAt(questTemplate(_call, id), "reqs"), flag)) {
                announce("quest_cancel");
                _call.remove(questPath(id));
            }
        }
    }

    /// Pays the rewards into the current event, and ends the quest in one of its own.
    void complete(const std::string& id) {
        const Json& quest = questTemplate(_call, id);
        if (isSubscriptionShare(id))
            grant(_call, valueAt(quest, "rewards"));
        else
            grantWithVipBonus(_call, valueAt(quest, "rewards"));
        payOutStash(valueAt(quest, "rewards_from_stash"));
        const std::int64_t untilItsEnd = endOf(id) - _call.now();
        announce("quest_complete");
        _call.remove(questPath(id));
        _call.set("quests.completed." + id, std::to_string(_call.now()));
        if (hasTag(quest, "resurrected")) {
            const std::int64_t cooldown = std::max(numberAt(quest, "resurrected_cooldown"), untilItsEnd);
            _call.set("quests.on_cooldown." + id, {{"cooldown_at", _call.now()}, {"cooldown_duration", cooldown}});
        }
        if (hasTag(quest, "daily")) {
            countDeed(_call, "daily_quest_complete");
        }
    }

    void performAll(const std::string& questId, const Json& actions) {
        for (const Json& entry : actions) {
            for (const auto& [key, value] : entry.items()) {
                perform(questId, key, value);
            }
        }
        runQuestCommands();
    }

private:
    /// A rank subscription's daily share pays what the subscription promises, as a subscription's own claim does: no
    /// VIP bonus raises it.
    bool isSubscriptionShare(const std::string& id) const {
        for (const auto& [subscription, options] : _call.serverData("rank_shares.json").items()) {
            for (const auto& [option, quest] : options.items()) {
                if (quest == id)
                    return true;
            }
        }
        return false;
    }

    /// A quest may pay what the player has put aside instead of, or beside, a reward of its own.
    void payOutStash(const Json& names) {
        for (const Json& name : names) {
            const std::string path = "stash.by_name." + name.get<std::string>();
            if (_call.has(path)) {
                grant(_call, _call.get(path));
                _call.remove(path);
            }
        }
    }

    void announce(const std::string& event) {
        if (_changes++ == 0) {
            _call.push(event);
        } else {
            _call.event(event);
        }
    }

    /// 0 for a quest that is not timed.
    std::int64_t endOf(const std::string& id) const {
        return _call.number(questPath(id) + ".start_quest") + numberAt(questTemplate(_call, id), "duration");
    }

    bool allHold(const std::string& questId, const Json& requirements, const std::string& node = {}) const {
        for (std::size_t i = 0; i < requirements.size(); ++i) {
            const std::int64_t counted = node.empty() ? 0 : _call.number(goalCountPath(node, i));
            if (!requirementHolds(_call, questId, requirements.at(i), counted)) {
                return false;
            }
        }
        return true;
    }

    void advanceQuest(const std::string& id) {
        const Json& quest = questTemplate(_call, id);
        if (valueAt(quest, "autostart") != true) {
            return;
        }
        endCooldown(id);
        if (!_call.has(questPath(id))) {
            if (!_call.has("quests.completed." + id) && allHold(id, valueAt(quest, "reqs"))) {
                activate(id, quest);
            }
        } else if (endOf(id) > 0 && endOf(id) <= _call.now()) {
            announce("quest_cancel");
            _call.remove(questPath(id));
        } else if (_call.number(questPath(id) + ".status") == kQuestActive) {
            advanceNodes(id, quest);
            runQuestCommands();
        }
    }

    /// A node's commands to its own quest, or to another one, wait until the walk over the quest's nodes is done.
    void runQuestCommands() {
        for (const auto& [questId, command] : std::exchange(_questCommands, {})) {
            if (command == "run_and_finish") {
                runAndFinish(questId);
            } else if (_call.has(questPath(questId)) && command == "quest_finish") {
                finishNow(questId);
            } else if (_call.has(questPath(questId))) {
                // A failed quest ends unfinished, like a cancelled one; the client tells them apart by nothing else.
                announce("quest_cancel");
                _call.remove(questPath(questId));
            }
        }
    }

    void finishNow(const std::string& id) {
        if (_call.number(questPath(id) + ".status") != kQuestActive) {
            return;
        }
        announce("quest_finish");
        _call.set(questPath(id) + ".status", kQuestFinished);
        if (hasTag(questTemplate(_call, id), "autocomplete")) {
            complete(id);
        }
    }

    /// A quest completed before, or waiting out its cooldown, is not run again.
    void runAndFinish(const std::string& id) {
        const Json& quest = questTemplate(_call, id);
        if (!quest.is_object() || _call.has("quests.completed." + id)) {
            return;
        }
        if (!_call.has(questPath(id))) {
            activate(id, quest);
        }
        complete(id);
    }

    void endCooldown(const std::string& id) {
        const Json cooldown = _call.get("quests.on_cooldown." + id);
        if (cooldown.is_object() &&
            numberAt(cooldown, "cooldown_at") + numberAt(cooldown, "cooldown_duration") <= _call.now()) {
            announce("quest_available");
            _call.remove("quests.on_cooldown." + id);
            _call.remove("quests.completed." + id);
        }
    }

    void activate(const std::string& id, const Json& quest) {
        Json record = {{"status", kQuestActive}, {"nodes", Json::object()}};
        for (const auto& [nodeId, node] : quest.at("nodes").items()) {
            record["nodes"][nodeId] = {{"status", kNodeInactive}, {"results", {{"0", {{"count", 0}}}}}};
        }
        // The client asks for a check at start plus duration, so only a timed quest may have a start.
        if (numberAt(quest, "duration") > 0) {
            record["start_quest"] = _call.now();
        }
        announce("quest_activate");
        _call.set(questPath(id), record);
    }

    void advanceNodes(const std::string& id, const Json& quest) {
        bool allCompleted = true;
        for (const auto& [nodeId, node] : quest.at("nodes").items()) {
            const std::string path = nodePath(id, nodeId);
            if (_call.text(path + ".needs_client_actions").empty()) {
                advanceNode(id, path, node);
            }
            allCompleted = allCompleted && _call.number(path + ".status") == kNodeCompleted;
        }
        if (allCompleted) {
            announce("quest_finish");
            _call.set(questPath(id) + ".status", kQuestFinished);
            if (hasTag(quest, "autocomplete")) {
                complete(id);
            }
        }
    }

    void advanceNode(const std::string& questId, const std::string& path, const Json& node) {
        const std::int64_t status = _call.number(path + ".status");
        if (status == kNodeInactive && allHold(questId, valueAt(node, "reqs"))) {
            enterPhase(questId, path, node, kNodeActive, "init");
        } else if (status == kNodeActive && allHold(questId, valueAt(node, "goals"), path)) {
            enterPhase(questId, path, node, kNodeFinished, "exit");
        } else if (status == kNodeFinished) {
            announce("quest_check_goals");
            _call.set(path + ".status", kNodeCompleted);
        }
    }

    void enterPhase(const std::string& questId, const std::string& path, const Json& node, NodeStatus status,
                    const std::string& phase) {
        announce("quest_check_goals");
        const bool needsClient = !valueAt(node, phase + ".client").empty();
        _call.merge(path, {{"status", status}, {"needs_client_actions", needsClient ? phase : ""}});
        for (const Json& entry : valueAt(node, phase + ".server")) {
            for (const auto& [key, value] : entry.items()) {
                perform(questId, key, value);
            }
        }
    }

    void perform(const std::string& questId, const std::string& key, const Json& value) {
        if (key == "cmd") {
            const Json& command = value.is_array() ? value.at(0) : value;
            if (command != "quest_finish" && command != "quest_fail" && command != "quest_cancel") {
                throw std::runtime_error("No rule runs the quest command " + toText(value));
            }
            _questCommands.emplace_back(questId, command);
        } else if (key == "quest_run_and_finish") {
            const Json& id = value.is_array() ? value.at(0) : value;
            if (!id.is_string() || id.get<std::string>().empty() ||
                id.get<std::string>().find_first_of("/.") != std::string::npos) {
                throw std::runtime_error("A quest action names no usable quest: " + toText(value));
            }
            _questCommands.emplace_back(id, "run_and_finish");
        } else if (key == "flag") {
            _call.set("flags." + value.at(0).get<std::string>(), value.at(1));
            openRegions(_call);
        } else if (key == "mission_start") {
            startMission(_call, value);
        } else if (key == "counter" && value.at(0) == "inc") {
            countDeed(_call, value.at(1), value.at(2));
        } else if (key == "set_team") {
            setTeam(value);
        } else if (!_call.signal("quest_action/" + key, value)) {
            throw std::runtime_error("No rule performs the quest action " + key);
        }
    }

    /// The lesson's crew, of the heroes that the player has; one named twice counts once.
    void setTeam(const Json& ids) {
        Json team = Json::array();
        for (const Json& id : ids) {
            const bool owned = _call.number("heroes.by_id." + id.get<std::string>() + ".l") > 0;
            if (owned && team.size() < kTeamPlaces && std::find(team.begin(), team.end(), id) == team.end()) {
                team.push_back(id);
            }
        }
        _call.set("heroes.team", team);
    }

    Call& _call;
    int _changes = 0;
    /// Quest id and command: "quest_finish", "quest_fail", "quest_cancel" or "run_and_finish".
    std::vector<std::pair<std::string, std::string>> _questCommands;
};

void cancelQuestsForbiddingFlag(Call& call, const Json& details) {
    QuestRun(call).cancelWhereForbidden(details.at("key").get<std::string>());
}

void advanceQuests(Call& call, const Json&) {
    if (call.notes().contains(kStartedNote)) {
        QuestRun(call).advanceAll();
    }
}

void startQuests(Call& call, const Json&) {
    call.notes()[kStartedNote] = true;
    QuestRun(call).advanceAll();
}

/// A client may report a node twice, or after its quest has ended; neither is an error.
void completeNodeActions(Call& call) {
    const std::string path = nodePath(call.idArg("id"), call.idArg("node")) + ".needs_client_actions";
    if (!call.text(path).empty()) {
        call.set(path, "");
    }
}

/// Gives the day's quests anew, from their start, at the price of the catalogue.
void restartDailies(Call& call) {
    pay(call, valueAt(call.data("quests.json"), "daily_refresh_price"));
    for (const std::string& id : call.dataIds("quests")) {
        if (!hasTag(questTemplate(call, id), "daily")) {
            continue;
        }
        for (const std::string& path : {questPath(id), "quests.completed." + id, "quests.on_cooldown." + id}) {
            if (call.has(path)) {
                call.remove(path);
            }
        }
    }
    QuestRun(call).advanceAll();
}

void claimRewards(Call& call) {
    const std::string id = call.idArg("id");
    require(call.number(questPath(id) + ".status") == kQuestFinished, "quest_not_finished");
    QuestRun(call).complete(id);
}

} // namespace

void countDeed(Call& call, const std::string& counter, std::int64_t amount) {
    call.set("counters." + counter, call.number("counters." + counter) + amount);
    const Json running = call.get("quests.current");
    for (const auto& [id, progress] : running.items()) {
        for (const auto& [nodeId, node] : valueAt(questTemplate(call, id), "nodes").items()) {
            const std::string path = nodePath(id, nodeId);
            const Json& goals = valueAt(node, "goals");
            for (std::size_t i = 0; i < goals.size(); ++i) {
                const Json& goal = goals.at(i);
                const bool counts = goal.at(0) == "counter" && goal.at(1) == "+" && goal.at(2) == counter;
                if (counts && call.number(path + ".status") == kNodeActive) {
                    call.set(goalCountPath(path, i), call.number(goalCountPath(path, i)) + amount);
                }
            }
        }
    }
}

void performQuestActions(Call& call, const std::string& questId, const Json& actions) {
    QuestRun(call).performAll(questId, actions);
}

void addQuestsRules(Rules& rules) {
    // A "check" of the quests needs no rule of its own: it is a call like any other.
    rules.on(signals::kCallDone, advanceQuests);
    rules.on("level_up", advanceQuests);
    rules.on("flag_set", cancelQuestsForbiddingFlag);
    rules.on(signals::kGameStart, startQuests);
    rules.command("quest_node_actions_complete", completeNodeActions);
    rules.command("quest_claim_rewards", claimRewards);
    rules.command("quest_daily_restart", restartDailies);
}

} // namespace tw::standin
