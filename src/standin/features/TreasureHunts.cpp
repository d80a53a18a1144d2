// The treasure hunt: while a hunt runs, the player picks one of the events it offers and fights through the
// episodes of its mission under the mission's turn limit. The last episode won leaves the event's rewards waiting in
// "thunt" and puts the player into the hunt's log. At the hunt's end its events are withdrawn.
#include "standin/features/Missions.h"
#include "standin/features/News.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kHuntOver[] = "treasure_hunt_over";
/// Where the battle finish keeps its running totals' turn count.
constexpr std::size_t kTurnCountAt = 8;

const Json& huntTemplate(const Call& call, const std::string& ident) {
    const Json& hunt = call.data("treasure_hunts/" + ident + ".json");
    require(hunt.is_object(), "unknown_treasure_hunt");
    return hunt;
}

bool isHuntRunning(const Call& call) {
    return call.has("thunt.event_active") && call.number("thunt.event_active.expired_at") > call.now() &&
           !call.get("thunt.available").empty();
}

/// The mission of the event that the player is playing, or empty.
std::string pickedMission(const Call& call) {
    if (call.text("thunt.active.status") != "active") {
        return {};
    }
    return textAt(huntTemplate(call, call.text("thunt.active.ident")), "nested_mission_id");
}

bool isHuntBattle(const Call& call, const Json& target) {
    const std::string mission = textAt(target, "mission");
    return !mission.empty() && mission == pickedMission(call);
}

std::string stashPath(const std::string& mission) {
    return "missions.active." + mission + ".stash.turn_count";
}

void runEvent(Call& call) {
    const std::string ident = call.idArg("ident");
    require(isHuntRunning(call), "treasure_hunt_over");
    require(call.has("thunt.available." + ident), "treasure_hunt_not_available");
    require(!call.has("thunt.active") || call.text("thunt.active.status") == "none", "treasure_hunt_already_chosen");
    const std::string mission = textAt(huntTemplate(call, ident), "nested_mission_id");
    call.set("thunt.active", {{"ident", ident}, {"status", "active"}});
    startMission(call, mission);
    call.set(stashPath(mission), 0);
}

void getLog(Call& call) {
    call.renameEvent("treasure_hunt_data");
    call.set("thunt.log", call.has("thunt.log") ? call.get("thunt.log") : Json::array());
}

void claimRewards(Call& call) {
    const Json waiting = call.get("thunt.rewards.rewards");
    require(waiting.is_array() && !waiting.empty(), "nothing_to_claim");
    const Json paid = withVipBonus(call, waiting);
    grant(call, paid);
    call.remove("thunt.rewards");
    closeRewardNews(call, "treasure_hunt", paid);
}

// A hunt battle is one of the picked event's episodes, and says how many turns are left to it.
void describeTurns(Call& call, const Json& target) {
    if (!isHuntBattle(call, target)) {
        return;
    }
    require(isHuntRunning(call), "treasure_hunt_over");
    const std::string mission = textAt(target, "mission");
    const std::int64_t used = call.number(stashPath(mission));
    const std::int64_t limit = numberAt(missionTemplate(call, mission), "turn_limit");
    require(used < limit, "treasure_hunt_turns_out");
    const std::string battle = textAt(call.notes(), "battle.id");
    call.set("battle." + battle + ".battle_params.turn_limit", {{"current", used}, {"limit", limit}});
}

void startHuntBattle(Call& call, const Json& target) {
    if (isHuntBattle(call, target)) {
        require(isHuntRunning(call), "treasure_hunt_over");
    }
}

/// Runs after the mission has taken the episode: a finished mission completes the event.
void finishHuntBattle(Call& call, const Json& target) {
    if (!isHuntBattle(call, target)) {
        return;
    }
    const std::string mission = textAt(target, "mission");
    const Json& totals = call.arg("params");
    const bool counted = totals.is_array() && totals.size() > kTurnCountAt && totals.at(kTurnCountAt).is_number();
    const std::int64_t turns = counted ? totals.at(kTurnCountAt).get<std::int64_t>() : 0;
    if (call.has("missions.active." + mission)) {
        call.set(stashPath(mission), call.number(stashPath(mission)) + turns);
        return;
    }
    const std::string ident = call.text("thunt.active.ident");
    call.set("thunt.active.status", "complete");
    const Json& rewards = valueAt(huntTemplate(call, ident), "rewards");
    call.set("thunt.rewards", {{"ident", ident}, {"rewards", rewards}});
    if (rewards.is_array() && !rewards.empty())
        postRewardNews(call, "treasure_hunt", rewards);
    call.append("thunt.log", {{"ident", ident}, {"user_id", call.userId()}, {"team", call.get("heroes.team")}});
}

void scheduleEnd(Call& call, const Json&) {
    const std::int64_t left = call.number("thunt.event_active.expired_at") - call.now();
    if (isHuntRunning(call) && left > 0) {
        call.later(left, kHuntOver);
    }
}

void endHunt(Call& call, const Json&) {
    if (call.has("thunt.event_active") && call.number("thunt.event_active.expired_at") <= call.now()) {
        call.set("thunt.available", Json::object());
    }
}

} // namespace

void addTreasureHuntsRules(Rules& rules) {
    rules.command("treasure_hunt_run", runEvent);
    rules.command("treasure_hunt_get_log", getLog);
    rules.command("treasure_hunt_claim_rewards", claimRewards);
    rules.on("battle_preview/pve", describeTurns);
    rules.on("battle_start/pve", startHuntBattle);
    rules.on("battle_finish/pve", finishHuntBattle);
    rules.on(signals::kGameStart, scheduleEnd);
    rules.on(kHuntOver, endHunt);
}

} // namespace tw::standin
