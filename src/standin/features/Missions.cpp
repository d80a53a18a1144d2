/*
 * Moves players through missions, each kept as a record under "missions.active" with lists of
 * active and finished episodes. Finishing an episode shifts it from one list to the other and
 * activates its successors; when none is active, the record gives way to a mark under
 * "missions.finished". A region's episodes are themselves ids of missions, so its record advances
 * by reading those marks instead of by actions. Control therefore runs from `finishEpisode` to
 * `finishMission` and back to the region through `followStory`. The marks and lists have to be
 * written before the step that reads them.
 */
#include "standin/features/Missions.h"

#include "standin/features/Quests.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

std::string activePath(const std::string& missionId) {
    return "missions.active." + missionId;
}

// Null iterates like an empty list and so holds nothing.
bool holds(const Json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool isRegion(const Json& mission) {
    return textAt(mission, "type") == "region";
}

/// The enemies of each battle, as the encounter window shows them.
Json episodeStates(const Json& mission) {
    Json states = Json::object();
    for (const auto& [id, episode] : mission.at("episodes").items()) {
        for (const Json& soldier : valueAt(episode, "troop")) {
            // The entry comes into being with its first soldier, so an episode without a troop has
            // none.
            states[id]["enemy"].push_back({{"id", soldier.at("id")},
                                           {"l", numberAt(soldier, "level")},
                                           {"enhancement", numberAt(soldier, "enhancement")},
                                           {"gear_level", numberAt(soldier, "gear_level")}});
        }
    }
    return states;
}

// The episode must be active, which the callers check: erasing at the end of the list would be
// undefined. With a and b active, finishing a with successor c leaves b and c active. Successors
// already active or finished are skipped, so branches that meet open their common episode once.
void passEpisode(Call& call, const std::string& missionId, const std::string& episodeId, const Json& next) {
    const std::string path = activePath(missionId);
    Json active = call.get(path + ".active_episodes");
    Json finished = call.get(path + ".finished_episodes");
    active.erase(std::find(active.begin(), active.end(), episodeId));
    finished.push_back(episodeId);
    for (const Json& id : next) {
        if (!holds(active, id) && !holds(finished, id)) {
            active.push_back(id);
        }
    }
    call.set(path + ".active_episodes", active);
    call.set(path + ".finished_episodes", finished);
}

/// Moves a region's story past the encounters that are finished. A profile need only list those.
void followStory(Call& call, const std::string& regionMissionId) {
    const Json& episodes = missionTemplate(call, regionMissionId).at("episodes");
    for (const auto& [id, episode] : episodes.items()) {
        // The state is read anew for each episode, so one opened by an earlier turn of this loop
        // is followed in the same call if it comes later in the order.
        if (isEpisodeActive(call, regionMissionId, id) && call.has("missions.finished." + id)) {
            passEpisode(call, regionMissionId, id, valueAt(episode, "actions.win.next"));
        }
    }
}

void startEncounter(Call& call) {
    const std::string id = call.idArg("episode");
    require(isEpisodeActive(call, call.idArg("mission"), id), "episode_not_active");
    // An encounter already under way is left alone, since `startMission` would throw away its
    // progress.
    if (!call.has(activePath(id))) {
        startMission(call, id);
    }
}

/// Battles end through their own commands, so the only action that a client may take by itself is to open a chest.
void openChest(Call& call) {
    require(call.textArg("action") == "open", "unknown_action");
    finishEpisode(call, call.idArg("mission"), call.idArg("episode"), "open");
    // Reached only if `finishEpisode` did not refuse, so a chest counts once it has really been
    // opened.
    countDeed(call, "chest");
}

// Only the encounter's own record goes. Its episode stays active in the region, so the player can
// start it again from the beginning.
void cancelEncounter(Call& call) {
    const std::string id = call.idArg("mission");
    require(call.has(activePath(id)) && !isRegion(missionTemplate(call, id)), "mission_not_active");
    call.remove(activePath(id));
}

} // namespace

const Json& missionTemplate(const Call& call, const std::string& id) {
    // The id becomes part of a file name, and a slash would lead into another folder of the
    // catalogue.
    require(id.find('/') == std::string::npos, "unknown_mission");
    const Json& mission = call.data("missions/" + id + ".json");
    require(mission.is_object(), "unknown_mission");
    return mission;
}

void openRegions(Call& call) {
    for (const std::string& id : call.dataIds("regions")) {
        // The mark under "regions.opened" makes repeated calls harmless: without it each start of
        // the game would start the region's missions afresh and lose their progress.
        if (call.number("flags.open_" + id) != 1 || call.has("regions.opened." + id)) {
            continue;
        }
        call.set("regions.opened." + id, {{"id", id}});
        for (const Json& action : call.data("regions/" + id + ".json", "open_actions")) {
            startMission(call, action.at("mission_start"));
        }
    }
}

void startMission(Call& call, const std::string& id) {
    const Json& mission = missionTemplate(call, id);
    // A replay must drop the old mark, or `isEpisodeFinished` would report every episode of the
    // new run as done.
    if (call.has("missions.finished." + id)) {
        call.remove("missions.finished." + id);
    }
    call.set(activePath(id), {{"id", id},
                              {"level", numberAt(mission, "level")},
                              {"active_episodes", mission.at("initial_episodes")},
                              {"finished_episodes", Json::array()},
                              {"episodes", episodeStates(mission)},
                              {"encounter", Json::object()}});
    // Comes after the record is written, because `followStory` reads the active episodes from it.
    // Encounters finished earlier are passed at once.
    if (isRegion(mission)) {
        followStory(call, id);
    }
}

bool isEpisodeActive(const Call& call, const std::string& missionId, const std::string& episodeId) {
    return holds(call.get(activePath(missionId) + ".active_episodes"), episodeId);
}

bool isEpisodeFinished(const Call& call, const std::string& missionId, const std::string& episodeId) {
    // The mark of the whole mission answers for its episodes, as their list vanished with the
    // active record.
    return call.has("missions.finished." + missionId) ||
           holds(call.get(activePath(missionId) + ".finished_episodes"), episodeId);
}

bool finishMission(Call& call, const std::string& id, bool paysRewards) {
    const Json& mission = missionTemplate(call, id);
    if (isRegion(mission)) {
        throw std::runtime_error("The region " + id + " has no end");
    }
    // A mission being replayed is active, so it passes this test and can pay again.
    if (!call.has(activePath(id)) && call.has("missions.finished." + id)) {
        return false;
    }
    if (paysRewards) {
        call.event("level_rewards");
        grantWithVipBonus(call, valueAt(mission, "level_rewards"));
    }
    if (call.has(activePath(id))) {
        call.remove(activePath(id));
    }
    // Must be set before `followStory` below, which looks for exactly this mark.
    call.set("missions.finished." + id, 1);
    if (paysRewards && valueAt(mission, "extra_encounter") == true) {
        countDeed(call, "battle_extra");
    }
    // What follows the "@" names the region's mission: finishing "x@r1" moves the story of "r1"
    // on. An id without "@" belongs to no region.
    if (const std::size_t at = id.find('@'); at != std::string::npos) {
        followStory(call, id.substr(at + 1));
    }
    return true;
}

bool activateEpisode(Call& call, const std::string& missionId, const std::string& episodeId) {
    const Json& mission = missionTemplate(call, missionId);
    if (!call.has(activePath(missionId)) || !valueAt(mission, "episodes").contains(episodeId) ||
        isEpisodeFinished(call, missionId, episodeId)) {
        return false;
    }
    // An episode active already is not listed twice, yet the answer is still true.
    if (!isEpisodeActive(call, missionId, episodeId)) {
        call.append(activePath(missionId) + ".active_episodes", episodeId);
    }
    return true;
}

void startEpisode(Call& call, const std::string& missionId, const std::string& episodeId) {
    // A region's encounter that is already running keeps its progress.
    if (activateEpisode(call, missionId, episodeId) && isRegion(missionTemplate(call, missionId)) &&
        !call.has(activePath(episodeId))) {
        startMission(call, episodeId);
    }
}

void finishEpisode(Call& call, const std::string& missionId, const std::string& episodeId, const std::string& action) {
    require(isEpisodeActive(call, missionId, episodeId), "episode_not_active");
    const Json& mission = missionTemplate(call, missionId);
    const Json& outcome = valueAt(mission, "episodes." + episodeId + ".actions." + action);
    // Regions are excluded because their episodes pass through `followStory` alone.
    require(outcome.is_object() && !isRegion(mission), "unknown_action");
    // The preview of a battle shows what winning it brings with the player's bonus.
    if (action == "win") {
        grantWithVipBonus(call, valueAt(outcome, "rewards"));
    } else {
        grant(call, valueAt(outcome, "rewards"));
    }
    passEpisode(call, missionId, episodeId, valueAt(outcome, "next"));
    if (action == "win") {
        countDeed(call, "pve_battle_victory");
    }
    // Reads the list that `passEpisode` has just stored. The last episode removes the whole
    // record, so the note of a won battle is written only while the mission goes on.
    if (call.get(activePath(missionId) + ".active_episodes").empty()) {
        finishMission(call, missionId, true);
    } else if (action == "win") {
        // An encounter that goes on remembers the battles won in it, by the level reached in each.
        call.set(activePath(missionId) + ".encounter." + episodeId, {{"l", 1}});
    }
}

void addMissionsRules(Rules& rules) {
    rules.on(signals::kGameStart, [](Call& call, const Json&) { openRegions(call); });
    rules.command("mission_start", startEncounter);
    rules.command("mission_action", openChest);
    rules.command("mission_cancel", cancelEncounter);
}

} // namespace tw::standin
