// The weekly confrontation: each weekday one day quest of the catalogue runs, against one faction; its start names
// the weekday. The day's quest starts with the first call of the day once the player has the level, and starts the
// day's mission; winning that mission's battle ends the quest, whose own server actions mark the faction beaten in the
// storage. A new week forgets the last one.
#include "standin/features/Missions.h"
#include "standin/features/Quests.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

#include <array>

namespace tw::standin {
namespace {

constexpr std::int64_t kDay = 86400;
/// The Unix epoch fell on a Thursday.
constexpr std::int64_t kEpochWeekday = 3;
constexpr std::array<const char*, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
constexpr int kQuestActive = 2;
constexpr int kNodeActive = 1;
constexpr char kNextDay[] = "weekly_next_day";
/// Sunday's mission is fought against a faction drawn by lot.
constexpr char kSundayMission[] = "weekly_random";
constexpr char kWeeksStash[] = "stash.by_name.weekly_stash";

bool isDayQuest(const std::string& id) {
    return id.starts_with("weekly") && !id.ends_with("monitor");
}

std::int64_t dayStart(const Call& call) {
    return call.now() - call.now() % kDay;
}

std::int64_t weekStart(const Call& call) {
    const std::int64_t day = call.now() / kDay;
    return (day - (day + kEpochWeekday) % 7) * kDay;
}

const char* today(const Call& call) {
    return kWeekdays[static_cast<std::size_t>((call.now() / kDay + kEpochWeekday) % 7)];
}

/// The mission that a day quest starts.
std::string missionOf(const Json& quest) {
    for (const auto& [nodeId, node] : valueAt(quest, "nodes").items()) {
        for (const Json& action : valueAt(node, "init.server")) {
            if (action.contains("mission_start")) {
                return action.at("mission_start");
            }
        }
    }
    return {};
}

bool levelHolds(const Call& call, const Json& quest) {
    for (const Json& requirement : valueAt(quest, "reqs")) {
        if (requirement.at(0) == "level" && call.number("level") < requirement.at(2).get<std::int64_t>()) {
            return false;
        }
    }
    return true;
}

/// A day quest finished before this week began belongs to the last week, as do the factions beaten in it.
void forgetLastWeek(Call& call) {
    bool old = false;
    const Json completed = call.get("quests.completed");
    for (const auto& [id, finishedAt] : completed.items()) {
        if (isDayQuest(id) && std::stoll(finishedAt.get<std::string>()) < weekStart(call)) {
            call.remove("quests.completed." + id);
            old = true;
        }
    }
    if (!old) {
        return;
    }
    const Json storage = call.get("storage");
    for (const auto& [key, value] : storage.items()) {
        if (key.starts_with("weekly_beated_")) {
            call.remove("storage." + key);
        }
    }
}

void startDay(Call& call, const std::string& id, const Json& quest) {
    Json nodes = Json::object();
    for (const auto& [nodeId, node] : valueAt(quest, "nodes").items()) {
        nodes[nodeId] = {{"status", kNodeActive}, {"results", {{"0", {{"count", 0}}}}}};
    }
    call.set("quests.current." + id, {{"status", kQuestActive}, {"start_quest", dayStart(call)}, {"nodes", nodes}});
    startMission(call, missionOf(quest));
}

/// Ends yesterday's quest if it still runs, and starts today's, once.
void followCalendar(Call& call, const Json&) {
    forgetLastWeek(call);
    for (const std::string& id : call.dataIds("quests")) {
        const Json& quest = call.data("quests/" + id + ".json");
        if (!isDayQuest(id) || valueAt(quest, "start").empty()) {
            continue;
        }
        const bool isToday = valueAt(quest, "start").at(0) == today(call);
        const bool running = call.has("quests.current." + id);
        if (running && (!isToday || call.number("quests.current." + id + ".start_quest") < dayStart(call))) {
            call.remove("quests.current." + id);
        } else if (isToday && !running && !call.has("quests.completed." + id) && levelHolds(call, quest)) {
            startDay(call, id, quest);
        }
    }
}

void scheduleNextDay(Call& call, const Json& details) {
    followCalendar(call, details);
    call.later(dayStart(call) + kDay - call.now(), kNextDay);
}

void nextDay(Call& call, const Json& details) {
    call.push("quest_activate");
    followCalendar(call, details);
    call.later(kDay, kNextDay);
}

/// Sunday's battle against all comers brings what the week has put by, besides its own rewards.
void payTheWeeksStash(Call& call) {
    const Json stash = call.get(kWeeksStash);
    if (stash.is_array()) {
        grantWithVipBonus(call, stash);
    }
}

/// Runs after the mission has taken the episode: once the day's mission is over, so is its day, and the day's quest
/// performs its nodes' closing server actions, which mark its faction beaten.
void finishDayBattle(Call& call, const Json& target) {
    const std::string mission = target.value("mission", "");
    if (!isDayQuest(mission) || !call.has("missions.finished." + mission)) {
        return;
    }
    if (mission == kSundayMission) {
        payTheWeeksStash(call);
    }
    for (const std::string& id : call.dataIds("quests")) {
        const Json& quest = call.data("quests/" + id + ".json");
        if (!isDayQuest(id) || missionOf(quest) != mission) {
            continue;
        }
        // A battle that began before midnight counts for its own day, even when the next one has begun.
        for (const auto& [nodeId, node] : valueAt(quest, "nodes").items()) {
            performQuestActions(call, id, valueAt(node, "exit.server"));
        }
        if (call.has("quests.current." + id)) {
            call.remove("quests.current." + id);
            call.set("quests.completed." + id, std::to_string(call.now()));
        }
    }
}

} // namespace

void addWeeklyRules(Rules& rules) {
    rules.on(signals::kGameStart, scheduleNextDay);
    rules.on("level_up", followCalendar);
    rules.on(kNextDay, nextDay);
    rules.on("battle_finish/pve", finishDayBattle);
}

} // namespace tw::standin
