// The sites: rivals hold them until the player wins one, which then pays once and goes to a rival again.

#include "standin/features/Battles.h"
#include "standin/features/Record.h"
#include "standin/features/Rewards.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr std::size_t kRivalTroopSize = 3;
// The delayed signal that awaitReward plans and addSitesRules ties to refresh.
constexpr char kRewardDue[] = "site_reward_due";

std::string sitePath(const std::string& id) {
    return "pvp_buildings.by_id." + id;
}

std::string dataPath(const std::string& id, const std::string& field) {
    return sitePath(id) + ".building_data." + field;
}

const Json& siteTemplate(const Call& call, const std::string& id) {
    return call.data("pvp_buildings.json", "buildings." + id);
}

// Takes the number of the first "level" entry, so ["level", ">=", 8] gives 8; a site without one
// gives 0.
std::int64_t requiredLevel(const Json& site) {
    for (const Json& requirement : valueAt(site, "requirements")) {
        if (requirement.at(0) == "level")
            return requirement.at(2);
    }
    return 0;
}

// The document keeps the owner as a number and the call gives the user as text, hence the
// conversion.
bool isHeld(const Call& call, const std::string& id) {
    return std::to_string(call.number(dataPath(id, "owner.id"))) == call.userId();
}

bool hasReward(const Call& call, const std::string& id) {
    return !call.get(sitePath(id) + ".pending_rewards").empty();
}

/// The strongest rival whose heroes are below the site's level, or else the weakest.
std::string rivalFor(const Call& call, const Json& site) {
    const std::vector<std::string> rivals = rivalIds(call);
    // The first match wins, so the choice rests on rivalIds listing the strongest first. Only the
    // first hero of each team is compared: for a site of level 8, a 7 fits and an 8 does not. The
    // fallback needs at least one rival in the list.
    for (const std::string& rival : rivals) {
        if (numberAt(rivalTeam(call, rival).at(0), "l") < requiredLevel(site))
            return rival;
    }
    return rivals.back();
}

// Starts the site over under a rival, whether it is new or was the player's. Only the counts of
// attacks and captures carry over; pending rewards are wiped, so a caller that still needs them
// must copy them first.
void giveToRival(Call& call, const std::string& id) {
    const Json& site = siteTemplate(call, id);
    const std::string rival = rivalFor(call, site);
    Json troops = rivalTeam(call, rival);
    // Heroes are cut from the end, so the first three of the team stay.
    while (troops.size() > kRivalTroopSize)
        troops.erase(troops.size() - 1);
    const Json owner = {{"id", std::stoll(rival)}};
    const Json stats = {{"top", Json::array({owner})},
                        {"attacks", call.number(dataPath(id, "stats.attacks"))},
                        {"captures", call.number(dataPath(id, "stats.captures"))}};
    // The reward time starts at half the catalogue's duration: 7200 seconds there give 3600 here.
    const Json data = {
        {"owner", owner},  {"stats", stats},     {"troops", troops},
        {"level", 1},      {"fortify_level", 0}, {"message", "toll"},
        {"locked", false}, {"closed", false},    {"time_left_until_reward", numberAt(site, "rewards_duration") / 2}};
    if (!call.has(sitePath(id))) {
        call.set(sitePath(id), {{"pending_rewards", Json::array()}, {"building_data", data}});
        return;
    }
    // Only these two fields are replaced, so anything else kept beside them survives.
    call.set(sitePath(id) + ".pending_rewards", Json::array());
    call.set(sitePath(id) + ".building_data", data);
    // Null means that no deadline is fixed. One left over from an earlier holding would cut short
    // or end the wait of the next.
    call.notes()["site_due"][id] = nullptr;
}

// Sites that the document lacks although their region is open and the level reached. It only
// collects them, because startGame hands them out silently while openNewSites sends a push for
// each. Once handed out, a site is in the document and is not found again.
std::vector<std::string> newSites(const Call& call) {
    std::vector<std::string> ids;
    for (const auto& [id, site] : call.data("pvp_buildings.json", "buildings").items()) {
        if (!call.has(sitePath(id)) && call.has("regions.opened." + textAt(site, "region")) &&
            call.number("level") >= requiredLevel(site)) {
            ids.push_back(id);
        }
    }
    return ids;
}

void openNewSites(Call& call, const Json&) {
    for (const std::string& id : newSites(call)) {
        call.push("pvp_building_update");
        giveToRival(call, id);
    }
}

/// Brings the time of a held site up to date, and returns what is left of it.
std::int64_t refresh(Call& call, const std::string& id) {
    // Only a site that the player holds and that has no reward waiting runs a clock; for others
    // the 0 keeps awaitReward from planning a job.
    if (!isHeld(call, id) || hasReward(call, id))
        return 0;
    Json& due = call.notes()["site_due"][id];
    // The notes keep the moment the reward is due, the document only the seconds left. With 3600
    // left at time 1000 the deadline is 4600; a refresh at 1600 writes 3000, and one at 5000
    // writes 0 and makes the rewards pending.
    if (due.is_null())
        due = call.now() + call.number(dataPath(id, "time_left_until_reward"));
    const std::int64_t left = std::max<std::int64_t>(due.get<std::int64_t>() - call.now(), 0);
    call.set(dataPath(id, "time_left_until_reward"), left);
    if (left == 0)
        call.set(sitePath(id) + ".pending_rewards", valueAt(siteTemplate(call, id), "rewards"));
    return left;
}

// Jobs planned earlier need no cancelling: when one fires for a site since lost, refresh does
// nothing, and after a new capture it merely updates the time.
void awaitReward(Call& call, const std::string& id) {
    if (const std::int64_t left = refresh(call, id); left > 0)
        call.later(left, kRewardDue, {{"id", id}});
}

void startGame(Call& call, const Json&) {
    for (const std::string& id : newSites(call))
        giveToRival(call, id);
    // Works on a copy, since awaitReward writes to the sites while the loop runs. Time that passed
    // between sessions is settled here too, as an overdue site gets its rewards at once.
    const Json sites = call.get("pvp_buildings.by_id");
    for (const auto& [id, site] : sites.items())
        awaitReward(call, id);
}

std::string knownSite(const Call& call) {
    const std::string id = call.idArg("type");
    require(call.has(sitePath(id)), "unknown_building");
    return id;
}

std::string heldSite(const Call& call) {
    const std::string id = knownSite(call);
    require(isHeld(call, id), "not_building_owner");
    return id;
}

void preview(Call& call) {
    const std::string id = knownSite(call);
    // Anything but a plain false counts as closed, a missing field included. A waiting reward
    // holds the change back, because giveToRival would wipe it.
    if (call.get(dataPath(id, "closed")) != false && !hasReward(call, id))
        giveToRival(call, id);
    refresh(call, id);
}

void claimRewards(Call& call) {
    const std::string id = knownSite(call);
    require(hasReward(call, id), "no_rewards");
    // Copied before giveToRival empties the list.
    const Json rewards = call.get(sitePath(id) + ".pending_rewards");
    giveToRival(call, id);
    grantWithVipBonus(call, rewards);
    addToRecord(call, "sites_claimed");
}

void changeTroops(Call& call) {
    const std::string id = heldSite(call);
    pay(call, valueAt(siteTemplate(call, id), "change_troops_price"));
    call.set(dataPath(id, "troops"), teamAsTroop(call));
}

void fortify(Call& call) {
    const std::string id = heldSite(call);
    pay(call, valueAt(siteTemplate(call, id), "enhancement_price"));
    // The troops are a copy, so the raised heroes must be written back: levels 5, 5 and 4 become
    // 6, 6 and 5.
    Json troops = call.get(dataPath(id, "troops"));
    for (Json& hero : troops)
        hero["l"] = numberAt(hero, "l") + 1;
    call.set(dataPath(id, "troops"), troops);
    call.set(dataPath(id, "fortify_level"), call.number(dataPath(id, "fortify_level")) + 1);
}

void sendMessage(Call& call) {
    const std::string id = heldSite(call);
    const std::string message = call.idArg("message_id");
    require(call.data("custom_messages.json", "objects." + message).is_object(), "unknown_message");
    call.set(dataPath(id, "message"), message);
}

// Expects the player to be entered as owner already; otherwise refresh returns 0 and no reward is
// planned. Clearing the deadline makes the time left in the document count from now.
void captured(Call& call, const Json& details) {
    const std::string id = textAt(details, "id");
    call.set(dataPath(id, "message"), "");
    call.notes()["site_due"][id] = nullptr;
    awaitReward(call, id);
}

} // namespace

void addSitesRules(Rules& rules) {
    rules.command("pvp_building_preview", preview);
    rules.command("pvp_building_claim_rewards", claimRewards);
    rules.command("pvp_building_change_troops", changeTroops);
    rules.command("pvp_building_fortify", fortify);
    rules.command("pvp_building_send_message", sendMessage);
    rules.on(signals::kGameStart, startGame);
    rules.on(signals::kCallDone, openNewSites);
    rules.on("site_captured", captured);
    rules.on(kRewardDue, [](Call& call, const Json& details) { refresh(call, textAt(details, "id")); });
}

} // namespace tw::standin
