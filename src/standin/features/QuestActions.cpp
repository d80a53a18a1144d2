// The server actions of quest nodes that give and take heroes and move missions on, performed as the game server
// performs them when a node starts or ends. The quest machine raises each as "quest_action/<key>" with its value.

#include "standin/features/Heroes.h"
#include "standin/features/Missions.h"
#include "standin/features/Rewards.h"
#include "standin/features/Stamina.h"
#include "standin/rules/Rules.h"

#include <algorithm>

namespace tw::standin {
namespace {

/// A value of one field may come bare or as a list of one.
const Json& field(const Json& value, std::size_t index) {
    static const Json kMissing;
    if (value.is_array()) {
        return index < value.size() ? value.at(index) : kMissing;
    }
    return index == 0 ? value : kMissing;
}

/// Ids from quest data become steps of paths, so they must be single steps.
std::string idField(const Json& value, std::size_t index) {
    const Json& id = field(value, index);
    if (!id.is_string() || id.get<std::string>().empty() || id.get<std::string>().find('.') != std::string::npos) {
        throw std::runtime_error("A quest action names no usable id: " + toText(value));
    }
    return id;
}

std::int64_t numberField(const Json& value, std::size_t index) {
    const Json& number = field(value, index);
    return number.is_number() ? number.get<std::int64_t>() : 0;
}

/// A hero the player owns already keeps the level reached; cards gathered for one not yet unlocked are kept.
void addHero(Call& call, const Json& value) {
    const std::string id = idField(value, 0);
    const std::int64_t maxLevel = numberAt(heroTemplate(call, id), "parameters.max_level", 1);
    if (call.number(heroPath(id) + ".l") > 0) {
        return;
    }
    const std::int64_t level = std::clamp<std::int64_t>(numberField(value, 2), 1, maxLevel);
    call.set(heroPath(id), makeHero(call, id, {{"l", level}, {"exp", call.number(heroPath(id) + ".exp")}}));
    updateHeroAvatar(call, id);
    updateCollectionWeight(call);
}

void addHeroExp(Call& call, const Json& value) {
    const std::string id = idField(value, 0);
    heroTemplate(call, id);
    const std::int64_t cards = numberField(value, 1);
    if (cards > 0) {
        giveHeroCards(call, id, cards);
    }
}

/// The hero leaves the team too; a team left empty is refilled by the player.
void deleteHero(Call& call, const Json& value) {
    const std::string id = idField(value, 0);
    if (!call.has(heroPath(id))) {
        return;
    }
    call.remove(heroPath(id));
    updateHeroAvatar(call, id);
    Json team = call.get("heroes.team");
    if (team.is_array() && std::find(team.begin(), team.end(), id) != team.end()) {
        team.erase(std::find(team.begin(), team.end(), id));
        call.set("heroes.team", team);
    }
    updateCollectionWeight(call);
}

void finishWithoutRewards(Call& call, const Json& value) {
    finishMission(call, idField(value, 0), false);
}

/// The battle points come with the mission's own rewards, and like them only once.
void finishWithRewards(Call& call, const Json& value) {
    const std::int64_t points = numberField(value, 1);
    if (finishMission(call, idField(value, 0), true) && points > 0) {
        grant(call, Json::array({Json::array({"battle_points", points})}));
    }
}

/// The crew that the player sails with keeps watch at home too; a crew short of a full team is not posted.
void setDefenders(Call& call, const Json&) {
    constexpr std::size_t kTeamSize = 3;
    const Json team = call.get("heroes.team");
    if (!team.is_array() || team.size() != kTeamSize) {
        return;
    }
    Json defenders = Json::array();
    for (const Json& id : team) {
        const Json hero = call.get(heroPath(id));
        if (numberAt(hero, "l") < 1) {
            return;
        }
        defenders.push_back({{"id", id},
                             {"l", valueAt(hero, "l")},
                             {"enhancement", valueAt(hero, "enhancement")},
                             {"gear_level", valueAt(hero, "gear_level")}});
    }
    call.set("defenders.team", defenders);
}

/// One of the item given up for one of the other; a player who has none keeps what they have.
void swapItem(Call& call, const Json& value) {
    const std::string given = idField(value, 0);
    const std::string taken = idField(value, 1);
    if (call.number(inventoryPath(given)) < 1) {
        return;
    }
    takeItems(call, given, 1);
    call.add(inventoryPath(taken), 1);
}

void removeStash(Call& call, const Json& value) {
    const std::string path = "stash.by_name." + idField(value, 0);
    if (call.has(path)) {
        call.remove(path);
    }
}

/// A value of the player's storage, set or taken away; a value is written only with "set".
void changeStorage(Call& call, const Json& value) {
    const std::string command = field(value, 0).is_string() ? field(value, 0).get<std::string>() : "";
    const std::string path = "storage." + idField(value, 1);
    if (command == "set") {
        const Json& stored = field(value, 2);
        call.set(path, stored.is_string() ? stored.get<std::string>() : std::string());
    } else if (command == "remove") {
        if (call.has(path)) {
            call.remove(path);
        }
    } else {
        throw std::runtime_error("A storage action names no command: " + toText(value));
    }
}

/// The lessons' battles cost no stamina; from here on they do, whatever the flags say.
void stopTutorialStamina(Call& call, const Json&) {
    call.notes()[kTutorialStaminaOverNote] = true;
}

void activate(Call& call, const Json& value) {
    activateEpisode(call, idField(value, 0), idField(value, 1));
}

void start(Call& call, const Json& value) {
    startEpisode(call, idField(value, 0), idField(value, 1));
}

} // namespace

void addQuestActionsRules(Rules& rules) {
    rules.on("quest_action/hero_add", addHero);
    rules.on("quest_action/hero_exp", addHeroExp);
    rules.on("quest_action/hero_delete", deleteHero);
    rules.on("quest_action/mission_finish", finishWithoutRewards);
    rules.on("quest_action/mission_finish_and_process_rewards", finishWithRewards);
    rules.on("quest_action/episode_activate", activate);
    rules.on("quest_action/episode_start", start);
    rules.on("quest_action/set_defenders", setDefenders);
    rules.on("quest_action/inventory_swap", swapItem);
    rules.on("quest_action/stash_remove", removeStash);
    rules.on("quest_action/storage", changeStorage);
    rules.on("quest_action/tutor_stamina_recovery_stop", stopTutorialStamina);
}

} // namespace tw::standin
