// The battles of encounters, sites, PvP ships and tournaments.

#include "standin/features/Battles.h"
#include "standin/features/Heroes.h"
#include "standin/features/Missions.h"
#include "standin/features/Rewards.h"
#include "standin/features/Users.h"

namespace tw::standin {
namespace {

constexpr std::size_t kWaveSize = 3;
constexpr char kPveAutoBattle[] = "autobattle_pve_enabled";
constexpr char kPvpAutoBattle[] = "autobattle_pvp_enabled";

/// A troop that is too large for one wave comes in several.
Json battleAgainst(const Json& troop) {
    // Up to three fighters go out as one "enemy" array. A null troop has size 0 and becomes an
    // empty array, so the client still gets a list.
    if (troop.size() <= kWaveSize)
        return {{"enemy", troop.is_array() ? troop : Json::array()}};
    Json waves = Json::array();
    // Integer division picks the wave: of seven fighters, indexes 0 to 2 go to wave 0, 3 to 5 to
    // wave 1, and 6 alone to wave 2. Indexing one past the end of a Json array adds a null, which
    // push_back turns into an array, so the waves need no set-up.
    for (std::size_t index = 0; index < troop.size(); ++index)
        waves[index / kWaveSize].push_back(troop[index]);
    return {{"enemy_set", waves}};
}

// Encounters

Json describeEpisode(Call& call, const Json& target) {
    // The template supplies the type and the modifiers, while the enemy comes from the player's
    // state under "missions.active". Both ids go through targetId first because they become steps
    // of those paths.
    const std::string mission = targetId(target, "mission");
    const std::string id = targetId(target, "episode");
    const Json& episode = valueAt(missionTemplate(call, mission), "episodes." + id);
    require(isEpisodeActive(call, mission, id) && textAt(episode, "type") == "battle", "episode_not_active");
    Json battle = battleAgainst(call.get("missions.active." + mission + ".episodes." + id + ".enemy"));
    if (episode.contains("modifiers"))
        battle["modifiers"] = episode.at("modifiers");
    return battle;
}

void finishEpisodeBattle(Call& call, const Json& target, bool isWin) {
    if (isWin)
        finishEpisode(call, targetId(target, "mission"), targetId(target, "episode"), "win");
}

// Sites

std::string sitePath(const Json& target) {
    return "pvp_buildings.by_id." + targetId(target, "ident");
}

const Json& siteTemplate(const Call& call, const Json& target) {
    return call.data("pvp_buildings.json", "buildings." + targetId(target, "ident"));
}

Json describeSite(Call& call, const Json& target) {
    const Json site = call.get(sitePath(target) + ".building_data");
    require(site.is_object(), "unknown_building");
    require(valueAt(site, "closed") != true && valueAt(site, "locked") != true, "building_is_busy");
    // An owner id of 0 stands for a site that nobody holds: it can be attacked, but the battle
    // then names no owner.
    const std::int64_t owner = numberAt(site, "owner.id");
    require(std::to_string(owner) != call.userId(), "building_is_own");
    Json battle = battleAgainst(valueAt(site, "troops"));
    battle["price"] = valueAt(siteTemplate(call, target), "battle_price");
    if (owner != 0)
        battle["battle_params"]["owner"] = std::to_string(owner);
    return battle;
}

/// The site changes after a defeat too: the client waits for that before it shows the result.
void finishSiteBattle(Call& call, const Json& target, bool isWin) {
    const std::string data = sitePath(target) + ".building_data";
    // Counted before the result is looked at, so attacks covers wins and defeats, while captures
    // below covers wins.
    call.set(data + ".stats.attacks", call.number(data + ".stats.attacks") + 1);
    if (!isWin)
        return;
    const Json& site = siteTemplate(call, target);
    // A capture shortens the wait by the template's skip_time. With 500 left and a skip of 200,
    // 300 is stored and no reward is due; with 150 left the difference is -50, so 0 is stored and
    // the rewards become pending. The test below uses the unclamped value, and a difference of
    // exactly 0 counts as due.
    const std::int64_t timeLeft = call.number(data + ".time_left_until_reward") - numberAt(site, "skip_time");
    call.set(data + ".stats.captures", call.number(data + ".stats.captures") + 1);
    // The id is stored as a number because describeSite reads it with numberAt, then turns it back
    // into text to refuse an attack on the player's own site.
    call.set(data + ".owner", {{"id", std::stoll(call.userId())}});
    call.set(data + ".troops", teamAsTroop(call));
    call.set(data + ".time_left_until_reward", std::max<std::int64_t>(timeLeft, 0));
    if (timeLeft <= 0)
        call.set(sitePath(target) + ".pending_rewards", site.at("rewards"));
    call.signal("site_captured", {{"id", targetId(target, "ident")}});
}

// PvP ships

std::string shipGroupPath(const Json& target) {
    return "pvp_ships." + targetId(target, "ident");
}

Json sailingShip(const Call& call, const Json& target) {
    const Json group = call.get(shipGroupPath(target));
    const std::string rival = targetId(target, "enemy_id");
    require(valueAt(group, "completed." + rival).is_null(), "ship_is_beaten");
    for (const Json& ship : valueAt(group, "active")) {
        if (std::to_string(numberAt(ship, "user_id")) == rival)
            return ship;
    }
    refuse("unknown_ship");
}

Json describeShip(Call& call, const Json& target) {
    Json battle = battleAgainst(valueAt(sailingShip(call, target), "team"));
    battle["price"] = call.get(shipGroupPath(target) + ".battle_price");
    battle["battle_params"]["rival_id"] = targetId(target, "enemy_id");
    return battle;
}

void finishShipBattle(Call& call, const Json& target, bool isWin) {
    if (!isWin)
        return;
    const std::string group = shipGroupPath(target);
    // The region must be read before the next write: sailingShip refuses a rival that already
    // stands under "completed".
    const std::string region = textAt(sailingShip(call, target), "region_id");
    call.set(group + ".completed." + targetId(target, "enemy_id"), {{"region_id", region}});
    grantWithVipBonus(call, call.get(group + ".battle_rewards"));
}

// Tournaments

/// What a duel of a tournament does to the player's PvP rating.
constexpr std::int64_t kDuelWonRating = 25;
constexpr std::int64_t kDuelLostRating = -10;

std::string tournamentPath(const Json& target) {
    return "tournaments.active." + targetId(target, "ident");
}

/// Only the rival one place ahead can be challenged.
Json describeDuel(Call& call, const Json& target) {
    const std::string id = targetId(target, "ident");
    const std::string rival = targetId(target, "enemy_id");
    const Json tournament = call.get(tournamentPath(target));
    const std::int64_t duration = numberAt(call.data("tournaments/" + id + ".json"), "duration");
    // The end is exclusive: a tournament that starts at 1000 and lasts 500 accepts a challenge at
    // 1499 and refuses one at 1500.
    require(call.now() < numberAt(tournament, "start") + duration, "tournament_not_active");
    const std::int64_t place = numberAt(tournament, "users." + rival + ".place");
    // Without the test for a positive place, a rival at place 0 would pass for a player in first
    // place, since 0 + 1 equals 1.
    require(place > 0 && place + 1 == numberAt(tournament, "users." + call.userId() + ".place"),
            "rival_not_attackable");
    Json battle = battleAgainst(rivalTeam(call, rival));
    battle["battle_params"] = {
        {"rival", {{"id", rival}}}, {"tour_id", textAt(tournament, "instance_id")}, {"tour_ident", id}};
    return battle;
}

void finishDuel(Call& call, const Json& target, bool isWin) {
    const std::string rivalId = targetId(target, "enemy_id");
    const std::string player = tournamentPath(target) + ".users." + call.userId();
    const std::string rival = tournamentPath(target) + ".users." + rivalId;
    require(call.has(player), "tournament_not_active");
    call.set(player + ".count", call.number(player + ".count") + 1);
    call.append(player + ".battle_log", Json::array({call.now(), rivalId, "attack", isWin ? 1 : 0}));
    const std::int64_t rating = call.number("rating.player");
    // The rating stops at 0: a defeat at 6 would give -4 and stores 0, while a win there gives 31.
    call.set("rating.player", std::max<std::int64_t>(0, rating + (isWin ? kDuelWonRating : kDuelLostRating)));
    if (isWin) {
        // The two swap places, so no place is lost or held twice: from 5 against 4, the player
        // ends at 4 and the rival at 5. The player's old place must be saved before it is
        // overwritten.
        const std::int64_t place = call.number(player + ".place");
        call.set(player + ".place", call.number(rival + ".place"));
        call.set(rival + ".place", place);
    }
}

} // namespace

Json teamAsTroop(const Call& call) {
    Json troop = Json::array();
    for (const Json& id : call.get("heroes.team")) {
        // An id in the team without a hero record is skipped, so the troop can be shorter than the
        // team, or empty. A record that exists must hold all three fields, as at() throws on a
        // missing one.
        if (const Json hero = call.get(heroPath(id)); hero.is_object()) {
            troop.push_back({{"id", id},
                             {"l", hero.at("l")},
                             {"enhancement", hero.at("enhancement")},
                             {"gear_level", hero.at("gear_level")}});
        }
    }
    return troop;
}

void addBattleKindsRules(Rules& rules) {
    addBattleKind(rules, "pve", {describeEpisode, finishEpisodeBattle, kPveAutoBattle});
    addBattleKind(rules, "pvp_building", {describeSite, finishSiteBattle, kPvpAutoBattle, "battle_started"});
    addBattleKind(rules, "pvp_ship", {describeShip, finishShipBattle, kPvpAutoBattle});
    addBattleKind(rules, "tour", {describeDuel, finishDuel, kPvpAutoBattle});
}

} // namespace tw::standin
