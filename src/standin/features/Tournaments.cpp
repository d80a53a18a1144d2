// Tournaments: each runs again and again, open for entry to those who meet its requirements; entering one fills its
// table with invented rivals and the player last; at its end the place is kept under "rewards" until the player claims
// what it brings, and the next run opens then.
#include "standin/features/News.h"
#include "standin/features/Requirements.h"
#include "standin/features/Rewards.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kFinishDue[] = "tournament_finish";
/// The taunts that the rivals have chosen, by their place in the table.
const std::vector<std::string> kRivalTaunts = {"ahoy", "fish", "mine", "toll", "nap", "swim"};

const Json& tournamentOf(const Call& call, const std::string& id) {
    const Json& tournament = call.data("tournaments/" + id + ".json");
    require(tournament.is_object(), "unknown_tournament");
    return tournament;
}

/// The reward of a place, from the entry's table of [place, reward] pairs.
Json rewardOfPlace(const Json& table, std::int64_t place) {
    for (const Json& row : table) {
        if (row.is_array() && row.size() == 2 && row[0].is_number_integer() && row[0].get<std::int64_t>() == place)
            return row[1];
    }
    return Json::array();
}

void enter(Call& call) {
    const std::string id = call.idArg("id");
    const Json& tournament = tournamentOf(call, id);
    const std::string available = "tournaments.available." + id;
    require(call.has(available), "tournament_not_available");
    require(!call.has("tournaments.active." + id), "already_entered");
    requireMet(call, valueAt(tournament, "requirements"));
    pay(call, valueAt(tournament, "join_price"));

    const std::int64_t size = std::max<std::int64_t>(2, numberAt(tournament, "size"));
    const std::vector<std::string> rivals = rivalIds(call);
    Json users = Json::object();
    std::int64_t place = 1;
    for (const std::string& rival : rivals) {
        if (place >= size)
            break;
        users[rival] = {{"place", place},
                        {"score", (size - place) * 10},
                        {"count", 0},
                        {"on_battle", 0},
                        {"message", kRivalTaunts[std::size_t(place - 1) % kRivalTaunts.size()]},
                        {"battle_log", Json::array()}};
        ++place;
    }
    users[call.userId()] = {{"place", place},
                            {"score", 0},
                            {"count", 0},
                            {"on_battle", 0},
                            {"message", call.text("defenders.message")},
                            {"battle_log", Json::array()}};

    const std::int64_t entered = numberAt(call.notes(), "tournaments_entered") + 1;
    call.notes()["tournaments_entered"] = entered;
    const std::string instance = id + "_" + std::to_string(entered);
    const Json rewards = call.get(available + ".rewards");
    call.remove(available);
    call.set("tournaments.active." + id,
             {{"instance_id", instance}, {"start", call.now()}, {"users", users}, {"rewards", rewards}});
    call.later(numberAt(tournament, "duration"), kFinishDue, {{"id", id}, {"instance_id", instance}});
}

/// The table closes: the player's place and what it earns wait under "rewards".
void finish(Call& call, const Json& details) {
    const std::string id = textAt(details, "id");
    const std::string active = "tournaments.active." + id;
    const Json entry = call.get(active);
    if (textAt(entry, "instance_id") != textAt(details, "instance_id"))
        return;
    const std::int64_t place = numberAt(entry, "users." + call.userId() + ".place");
    const Json prize = rewardOfPlace(valueAt(entry, "rewards"), place);
    call.remove(active);
    call.set("tournaments.rewards." + id, {{"instance_id", textAt(entry, "instance_id")},
                                           {"place", place},
                                           {"rating", numberAt(entry, "users." + call.userId() + ".score")},
                                           {"rewards", prize}});
    if (!prize.empty())
        postRewardNews(call, "tournaments", prize, std::to_string(place));
}

/// A run's table of place rewards, one row to a place: the template's ranges of places are spelled out.
Json placeRewards(const Json& tournament) {
    Json rows = Json::array();
    for (const Json& row : valueAt(tournament, "rewards")) {
        if (!row.is_array() || row.size() != 2)
            continue;
        const Json& places = row[0];
        const bool isRange = places.is_array() && places.size() == 2;
        if (!isRange && !places.is_number_integer())
            continue;
        const std::int64_t first = (isRange ? places[0] : places).get<std::int64_t>();
        const std::int64_t last = isRange ? places[1].get<std::int64_t>() : first;
        for (std::int64_t place = first; place <= last; ++place)
            rows.push_back(Json::array({place, row[1]}));
    }
    return rows;
}

/// The world runs every enabled tournament by itself: one that the player may not enter, is not in and has no
/// result of opens its next run for entry.
void keepTournamentsRunning(Call& call) {
    for (const std::string& id : call.dataIds("tournaments")) {
        const Json& tournament = tournamentOf(call, id);
        const bool held = call.has("tournaments.available." + id) || call.has("tournaments.active." + id) ||
                          call.has("tournaments.rewards." + id);
        if (numberAt(tournament, "enable") == 1 && !held)
            call.set("tournaments.available." + id, {{"start", call.now()}, {"rewards", placeRewards(tournament)}});
    }
}

void claim(Call& call) {
    const std::string id = call.idArg("id");
    const std::string path = "tournaments.rewards." + id;
    require(call.has(path), "nothing_to_claim");
    const Json paid = withVipBonus(call, call.get(path + ".rewards"));
    grant(call, paid);
    call.remove(path);
    closeRewardNews(call, "tournaments", paid);
    keepTournamentsRunning(call);
}

} // namespace

void addTournamentsRules(Rules& rules) {
    rules.command("tournament_enter", enter);
    rules.command("tournament_claim_rewards", claim);
    rules.on(kFinishDue, finish);
    rules.on(signals::kGameStart, [](Call& call, const Json&) { keepTournamentsRunning(call); });
}

} // namespace tw::standin
