// Hero tasks: the world posts errands on the board, as soon as the player's tasks are unlocked; the player sends heroes
// away on one, pays to bring them back early, and claims what they bring home. The board has the "places" of
// content/standin/hero_tasks.json and the patron's hero task bonus as many more, and each place holds a kind of its
// own, in the catalogue's order, so no two tasks on it are alike. An offer stands for its kind's "offered_for" seconds
// and is then posted anew; a kind whose task was claimed comes back after its "rest".
#include "standin/features/Heroes.h"
#include "standin/features/Record.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

#include <algorithm>
#include <cmath>

namespace tw::standin {
namespace {

const std::string kAnyFaction = ":any";
constexpr char kBoard[] = "hero_tasks.json";
constexpr char kPostDue[] = "hero_task_post";
constexpr char kBoardUpdate[] = "hero_tasks_update";
/// Where the notes keep, by kind, when the board may post it again.
constexpr char kReturns[] = "hero_task_returns";

std::string taskPath(const std::string& id) {
    return "hero_tasks.active." + id;
}

Json taskOf(const Call& call, const std::string& id) {
    Json task = call.get(taskPath(id));
    require(task.is_object(), "unknown_task");
    return task;
}

bool fits(const Call& call, const std::string& heroId, const Json& slot) {
    const Json& hero = heroTemplate(call, heroId);
    const std::string faction = textAt(slot, "hero_faction");
    const bool factionFits = faction.empty() || faction == kAnyFaction || faction == textAt(hero, "faction");
    return factionFits && textAt(hero, "rarity") == textAt(slot, "hero_rarity");
}

/// Each hero takes a slot of its own that it fits.
bool teamFillsSlots(const Call& call, const std::vector<std::string>& team, const Json& slots) {
    std::vector<bool> taken(slots.size(), false);
    for (const std::string& id : team) {
        bool placed = false;
        for (std::size_t slot = 0; slot < slots.size() && !placed; ++slot) {
            if (!taken[slot] && fits(call, id, slots.at(slot)))
                taken[slot] = placed = true;
        }
        if (!placed)
            return false;
    }
    return true;
}

// The board

bool boardLocked(const Call& call) {
    return call.number("flags.hero_tasks_lock") == 1;
}

std::size_t postedCount(const Call& call, const std::string& kind) {
    const Json tasks = call.get("hero_tasks.active");
    return static_cast<std::size_t>(
        std::count_if(tasks.begin(), tasks.end(), [&](const Json& task) { return textAt(task, "ident") == kind; }));
}

/// Beyond the catalogue's kinds a place stays empty rather than hold a second task of a kind.
std::size_t kindsOffered(const Call& call, std::size_t kinds) {
    const std::int64_t bonus = std::max<std::int64_t>(0, call.number("vip_status.hero_task_bonus"));
    const std::int64_t places = std::max<std::int64_t>(0, numberAt(call.serverData(kBoard), "places")) + bonus;
    return std::min(kinds, static_cast<std::size_t>(places));
}

void post(Call& call, const std::string& kind, const Json& offer) {
    const std::int64_t number = numberAt(call.notes(), "hero_tasks_posted") + 1;
    call.notes()["hero_tasks_posted"] = number;
    Json task = offer;
    task.erase("offered_for");
    task.erase("rest");
    task["ident"] = kind;
    task["status"] = "open";
    task["ending_at"] = call.now() + numberAt(offer, "offered_for");
    task["run_team"] = Json::array();
    task["l10n"] = {{"title", kind}, {"description", kind}};
    task["picture"] = kind;
    call.set(taskPath(kind + "_" + std::to_string(number)), task);
    call.later(numberAt(offer, "offered_for"), kPostDue);
}

/// Offers that nobody took before their end go, and every kind that is neither on the board nor resting is posted.
void keepBoardPosted(Call& call, bool asPush) {
    if (boardLocked(call))
        return;
    bool pushed = !asPush;
    const auto startPush = [&] {
        if (!std::exchange(pushed, true))
            call.push(kBoardUpdate);
    };
    const Json tasks = call.get("hero_tasks.active");
    for (const auto& [id, task] : tasks.items()) {
        if (textAt(task, "status") == "open" && numberAt(task, "ending_at") <= call.now()) {
            startPush();
            call.remove(taskPath(id));
        }
    }
    const Json catalogue = call.serverData(kBoard, "tasks");
    const std::size_t offered = kindsOffered(call, catalogue.size());
    std::size_t index = 0;
    for (const auto& [kind, offer] : catalogue.items()) {
        if (index++ == offered)
            break;
        const bool resting = numberAt(call.notes(), std::string(kReturns) + "." + kind) > call.now();
        if (!resting && postedCount(call, kind) == 0) {
            startPush();
            post(call, kind, offer);
        }
    }
}

/// The kind of a claimed task rests before the board posts it again.
void restKind(Call& call, const std::string& kind) {
    const std::int64_t rest = numberAt(call.serverData(kBoard, "tasks." + kind), "rest");
    if (kind.empty() || rest <= 0)
        return;
    call.notes()[kReturns][kind] = call.now() + rest;
    call.later(rest, kPostDue);
}

// The errand

void setStatus(Call& call, const Json& team, const std::string& status) {
    for (const Json& id : team) {
        if (call.has(heroPath(id)))
            call.set(heroPath(id) + ".status", status);
    }
}

void runTask(Call& call) {
    const std::string id = call.idArg("task_id");
    const Json task = taskOf(call, id);
    require(textAt(task, "status") == "open", "task_not_open");
    require(numberAt(task, "ending_at") > call.now(), "task_expired");
    const std::vector<std::string> team = call.idsArg("team");
    require(team.size() == valueAt(task, "team").size(), "bad_argument_team");
    for (const std::string& hero : team) {
        const Json record = ownedHero(call, hero);
        require(textAt(record, "status", "available") == "available", "hero_busy");
    }
    require(teamFillsSlots(call, team, valueAt(task, "team")), "hero_does_not_fit");
    call.merge(taskPath(id), {{"status", "run"}, {"ending_at", call.now() + numberAt(task, "duration")}});
    call.set(taskPath(id) + ".run_team", team);
    setStatus(call, team, "on_duty");
}

/// The whole seconds left, each at the task's rate, rounded up and never below one.
std::int64_t skipPrice(const Call& call, const Json& task) {
    const std::int64_t left = std::max<std::int64_t>(0, numberAt(task, "ending_at") - call.now());
    const double price = std::ceil(static_cast<double>(left) * task.value("skip_cost", 0.0));
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(price));
}

void skipTime(Call& call) {
    const std::string id = call.idArg("task_id");
    const Json task = taskOf(call, id);
    require(textAt(task, "status") == "run", "task_not_running");
    require(task.value("is_skippable", false), "task_not_skippable");
    spend(call, textAt(task, "skip_currency", "premium"), skipPrice(call, task));
    call.set(taskPath(id) + ".ending_at", call.now());
    call.signal(std::string(signals::kCheck) + "hero_tasks");
}

void claimRewards(Call& call) {
    const std::string id = call.idArg("task_id");
    const Json task = taskOf(call, id);
    require(textAt(task, "status") == "complete", "task_not_complete");
    grantWithVipBonus(call, valueAt(task, "base_rewards"));
    if (numberAt(task, "bonus") == 1)
        grantWithVipBonus(call, valueAt(task, "bonus_rewards"));
    setStatus(call, valueAt(task, "run_team"), "available");
    call.remove(taskPath(id));
    restKind(call, textAt(task, "ident"));
    addToRecord(call, "hero_tasks");
}

} // namespace

void addHeroTasksRules(Rules& rules) {
    rules.command("hero_task_run", runTask);
    rules.command("hero_task_skip_time", skipTime);
    rules.command("hero_task_claim_rewards", claimRewards);
}

void addHeroTaskBoardRules(Rules& rules) {
    rules.on(signals::kGameStart, [](Call& call, const Json&) { keepBoardPosted(call, false); });
    rules.on(signals::kCallDone, [](Call& call, const Json&) { keepBoardPosted(call, true); });
    rules.on(kPostDue, [](Call& call, const Json&) { keepBoardPosted(call, false); });
}

} // namespace tw::standin
