// The rivals' ships. Each group of the catalogue that the player's level allows sends one ship into every open region,
// and a fresh set when its time is up.

#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace tw::standin {
namespace {

bool isUnlocked(const Call& call, const Json& group) {
    for (const Json& requirement : valueAt(group, "requirements")) {
        if (requirement.at(0) == "level" && call.number("level") < requirement.at(2).get<std::int64_t>())
            return false;
    }
    return true;
}

/// The lines that the rivals' captains taunt with, one each by their id: players choose their own, and seldom the same.
constexpr const char* kRivalLines[] = {"ahoy", "fish", "nap", "swim"};

std::string lineOf(const std::string& rival) {
    return kRivalLines[static_cast<std::size_t>(std::stoi(rival)) % std::size(kRivalLines)];
}

/// A ship is named after its region and its captain, so no captain has two in one region.
bool sailsIn(const Call& call, const std::string& rival, const std::string& region) {
    for (const Json& group : call.get("pvp_ships")) {
        if (textAt(group, "active." + rival + ".region_id") == region)
            return true;
    }
    return false;
}

/// The nearest to the group's share of the player's level first.
std::vector<std::string> rivalsFor(const Call& call, const Json& group) {
    const double share = (group.at("low_bound").get<double>() + group.at("high_bound").get<double>()) / 2;
    const double level = share * static_cast<double>(call.number("level"));
    const auto gap = [&](const std::string& id) {
        return std::abs(static_cast<double>(numberAt(userInfo(call, id), "level")) - level);
    };
    std::vector<std::string> rivals = rivalIds(call);
    std::stable_sort(rivals.begin(), rivals.end(), [&](const auto& a, const auto& b) { return gap(a) < gap(b); });
    return rivals;
}

void launchGroup(Call& call, const std::string& id, const Json& group) {
    const std::vector<std::string> rivals = rivalsFor(call, group);
    const Json regions = call.get("regions.opened");
    Json ships = Json::object();
    for (const auto& [region, state] : regions.items()) {
        for (const std::string& rival : rivals) {
            if (!ships.contains(rival) && !sailsIn(call, rival, region)) {
                ships[rival] = {{"user_id", std::stoi(rival)},
                                {"region_id", region},
                                {"message", lineOf(rival)},
                                {"team", rivalTeam(call, rival)}};
                break;
            }
        }
    }
    call.set("pvp_ships." + id, {{"ident", id},
                                 {"start", call.now()},
                                 {"size", ships.size()},
                                 {"battle_price", group.at("battle_price")},
                                 {"battle_rewards", group.at("battle_rewards")},
                                 {"active", ships},
                                 {"completed", Json::object()}});
}

void launchDueGroups(Call& call, const Json&) {
    for (const std::string& id : call.dataIds("pvp_ships")) {
        const Json& group = call.data("pvp_ships/" + id + ".json");
        const std::int64_t start = call.number("pvp_ships." + id + ".start");
        if (isUnlocked(call, group) && start + numberAt(group, "duration") <= call.now())
            launchGroup(call, id, group);
    }
}

} // namespace

void addPvPShipsRules(Rules& rules) {
    rules.on(signals::kGameStart, launchDueGroups);
    rules.on("level_up", launchDueGroups);
    rules.on(signals::kCheck + std::string("pvp_ships"), launchDueGroups);
}

} // namespace tw::standin
