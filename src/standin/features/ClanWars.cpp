// Clan wars: declaration, preparation, the search for opponents, the fights and the result.
#include "standin/features/ClanWars.h"

#include "standin/features/Battles.h"
#include "standin/features/Clans.h"
#include "standin/features/Record.h"
#include "standin/features/Rewards.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

#include <cmath>

namespace tw::standin {
namespace {

// The two phases are driven by jobs: initWar plans this one for the end of the preparation, and
// startBattles then plans kFinishDue for the end of the battles.
constexpr char kBattleDue[] = "clan_war_battle";
constexpr char kFinishDue[] = "clan_war_finish";
constexpr char kFoundPush[] = "clan_war_get_enemy";
constexpr std::size_t kWaveSize = 3;
constexpr float kDegToRad = 3.14159265358979323846f / 180;
constexpr char kAutoBattleFlag[] = "flags.autobattle_pvp_enabled";

const Json& autoBattlePrice(const Call& call) {
    return call.data("battle_parameters.json", "parameters.autoBattlePrice");
}

const Json& warSettings(const Call& call) {
    return call.data("clans.json", "war");
}

// A coefficient that is missing or not a number counts as 0, so an incomplete catalogue gives a
// price or a prize without that term instead of an error.
float coefficient(const Call& call, const std::string& name) {
    const Json& value = valueAt(warSettings(call), name);
    return value.is_number() ? value.get<float>() : 0.0f;
}

std::string warPath(const std::string& warId) {
    return "clan.wars." + warId;
}

/// The war of the player's clan that is not over; empty when there is none.
std::string currentWar(const Call& call) {
    const Json wars = call.get("clan.wars");
    for (const auto& [id, war] : wars.items()) {
        // Every status but "finish" counts as running, so the preparation is included. initWar
        // refuses to declare while this finds a war, which keeps the player's clan to one at a
        // time.
        if (war.is_object() && textAt(war, "status") != "finish")
            return id;
    }
    return {};
}

/// The price of a declaration: the same sum as the client's, in single precision.
std::int64_t attackCost(const Call& call, std::int64_t targetStash, std::int64_t preparation) {
    // Seconds become whole minutes before the power is taken. In the default rounding mode halves
    // go to the even number: 90 seconds and 150 seconds both count as 2 minutes.
    const float minutes = std::nearbyint(static_cast<float>(preparation) / 60.0f);
    const float cost =
        static_cast<float>(targetStash) *
        (coefficient(call, "clan_attack_coef_1") * std::pow(minutes, coefficient(call, "clan_attack_coef_2")) +
         coefficient(call, "clan_attack_coef_3"));
    // The catalogue's minimum is charged when the formula gives less, as it does for a target with
    // an empty stash.
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::nearbyint(cost)),
                                  numberAt(warSettings(call), "clan_attack_cost_min"));
}

std::int64_t capturedStash(const Call& call, std::int64_t stash) {
    const float coef1 = coefficient(call, "stash_steal_coef_1");
    const float coef2 = coefficient(call, "stash_steal_coef_2");
    const float coef3 = coefficient(call, "stash_steal_coef_3");
    // The first two are divisors, so zero has to be kept out. Without a full set of positive
    // coefficients nothing is captured.
    if (coef1 <= 0 || coef2 <= 0 || coef3 <= 0)
        return 0;
    const auto value = static_cast<float>(stash);
    // The factor scales the argument of atan, not its result. With a stash of 4500 and
    // coefficients 100, 2 and 0.1, the argument is about 0.785, its atan about 0.666, and the
    // captured sum 1948.
    return static_cast<std::int64_t>(std::nearbyint(value * (std::atan(value / coef1 * kDegToRad) / coef2 + coef3)));
}

// Takes the scores of both clans. A loser with a score of 0 makes the atan term 0, so there is
// nothing to win from such a clan. finishWar raises a negative result to 0.
std::int64_t ratingChange(const Call& call, std::int64_t winner, std::int64_t loser) {
    const float change = coefficient(call, "rating_steal_coef_1") *
                         std::atan(static_cast<float>(loser) * coefficient(call, "rating_steal_coef_2")) *
                         std::pow(static_cast<float>(winner) * coefficient(call, "rating_steal_coef_3") +
                                      coefficient(call, "rating_steal_coef_4"),
                                  coefficient(call, "rating_steal_coef_5"));
    return static_cast<std::int64_t>(std::nearbyint(change));
}

// Makes one side's roster from a member list. "users" finds a player by id, while "vector" keeps
// the order in which freeFoe looks for opponents. Everybody starts afloat, with the target "0",
// which stands for no opponent.
Json sideOf(const Json& members) {
    Json side = {{"users", Json::object()}, {"vector", Json::array()}};
    for (const auto& [userId, member] : members.items()) {
        side["users"][userId] = {{"rank", textAt(member, "rank")},
                                 {"live", 1},
                                 {"target", "0"},
                                 {"on_battle", 0},
                                 {"is_attacker", 0},
                                 {"battles", 0},
                                 {"victory", 0}};
        side["vector"].push_back(userId);
    }
    return side;
}

/// Where a player of the war is recorded: "<war>.data.attackers.users.<id>" or the defenders'; empty when nowhere.
std::string playerPath(const Call& call, const std::string& warId, const std::string& userId) {
    for (const char* side : {"attackers", "defenders"}) {
        const std::string path = warPath(warId) + ".data." + side + ".users." + userId;
        if (call.has(path))
            return path;
    }
    return {};
}

// Answers "defenders" for a player who is on neither side, so searchOpponent first makes sure
// through playerPath that the player is recorded.
std::string sideOfPlayer(const Call& call, const std::string& warId) {
    return call.has(warPath(warId) + ".data.attackers.users." + call.userId()) ? "attackers" : "defenders";
}

int afloat(const Json& side) {
    int count = 0;
    for (const auto& [id, user] : valueAt(side, "users").items())
        count += numberAt(user, "live") == 1 ? 1 : 0;
    return count;
}

// Writes one half of a pairing, so callers use it once for each player. Target "0" with 0 releases
// the player; the ship's state and the battle counts are left alone.
void setPair(Call& call, const std::string& playerPath, const std::string& target, int isAttacker) {
    call.merge(playerPath, {{"target", target}, {"is_attacker", isAttacker}, {"on_battle", 0}});
}

// The declaration

void initWar(Call& call) {
    const std::string ownClan = call.text("clan.id");
    const std::string rank = call.text("clan.members." + call.userId() + ".rank");
    // Also stops a player without a clan, who has no rank to read.
    require(rank == "clan_leader" || rank == "clan_first_assistant", "not_enough_rights");
    const std::string target = call.idArg("clan_id");
    const Json info = clanInfo(call, target);
    require(info.is_object() && target != ownClan, "unknown_clan");
    // A clan at war is reported the way the league window expects, as a result of the clan service.
    if (!currentWar(call).empty()) {
        call.set("service_clan.result", {{"status", "error"}, {"message", "clans_on_war"}});
        return;
    }
    const Json& settings = warSettings(call);
    // A time outside the catalogue's range is moved to the nearer bound, not refused, and the
    // price is worked out from the adjusted time.
    const std::int64_t preparation = std::clamp(call.numberArg("time"), numberAt(settings, "min_prepared_time"),
                                                numberAt(settings, "max_prepared_time"));
    const std::int64_t cost = attackCost(call, numberAt(info, "stash"), preparation);
    require(call.number("clan.stash.value") >= cost, "not_enough_clan_points");
    call.add("clan.stash.value", -cost);

    const std::int64_t number = numberAt(call.notes(), "wars_declared") + 1;
    // The counter lives in the notes and only grows, so a new war does not take the id of an
    // earlier one, and a job left over from that one cannot reach it.
    call.notes()["wars_declared"] = number;
    const std::string warId = "war_" + std::to_string(number);
    // Both rosters are fixed here. Somebody who joins the clan later has no record in this war,
    // and searchOpponent turns them away.
    call.set(
        warPath(warId),
        {{"attacker", ownClan},
         {"defender", target},
         {"status", "prepared"},
         {"started_at", serverTimeText(call.now())},
         {"ended_at", serverTimeText(call.now() + preparation)},
         {"data", {{"attackers", sideOf(call.get("clan.members"))}, {"defenders", sideOf(valueAt(info, "members"))}}}});
    call.later(preparation, kBattleDue, {{"war", warId}});
    pushDivisionInfo(call);
}

void startBattles(Call& call, const Json& details) {
    const std::string warId = textAt(details, "war");
    // The war may have gone from the player's document, or moved on, before the job runs. Only a
    // war still in preparation enters the battle phase.
    if (textAt(call.get(warPath(warId)), "status") != "prepared")
        return;
    const std::int64_t duration = numberAt(warSettings(call), "duration");
    call.merge(warPath(warId), {{"status", "battle"},
                                {"started_at", serverTimeText(call.now())},
                                {"ended_at", serverTimeText(call.now() + duration)}});
    call.later(duration, kFinishDue, {{"war", warId}});
    pushDivisionInfo(call);
}

/// The side with more ships afloat wins; a draw goes to the defenders, who held their waters.
void finishWar(Call& call, const std::string& warId) {
    const Json war = call.get(warPath(warId));
    // Both the last fight and the planned job can end a war. Whichever comes second stops here, so
    // stash and rating move once.
    if (textAt(war, "status") == "finish")
        return;
    const int attackers = afloat(valueAt(war, "data.attackers"));
    const int defenders = afloat(valueAt(war, "data.defenders"));
    // The comparison is strict: 3 ships against 3 names the defender, 4 against 3 the attacker.
    const std::string winner = attackers > defenders ? textAt(war, "attacker") : textAt(war, "defender");
    const std::string loser = winner == textAt(war, "attacker") ? textAt(war, "defender") : textAt(war, "attacker");
    const Json winnerInfo = clanInfo(call, winner);
    const Json loserInfo = clanInfo(call, loser);
    const std::int64_t stash = capturedStash(call, numberAt(loserInfo, "stash"));
    const std::int64_t rating =
        std::max<std::int64_t>(ratingChange(call, numberAt(winnerInfo, "score"), numberAt(loserInfo, "score")), 0);
    const bool won = winner == call.text("clan.id");
    addToRecord(call, won ? "clan.wars_won" : "clan.wars_lost");
    // A lost war takes no more than the stash holds: with 500 to pay and 300 left, 300 go. The
    // score is kept from falling below 0 in the same way.
    call.add("clan.stash.value", won ? stash : -std::min(stash, call.number("clan.stash.value")));
    call.set("clan.info.score", std::max<std::int64_t>(call.number("clan.info.score") + (won ? rating : -rating), 0));
    // The other clan's rating and stash move the other way, as the league shows them.
    const std::string rival = won ? loser : winner;
    if (Json other = storedClan(call, rival); other.is_object()) {
        other["score"] = std::max<std::int64_t>(numberAt(other, "score") + (won ? -rating : rating), 0);
        const std::int64_t otherStash = numberAt(other, "stash");
        other["stash"] = won ? otherStash - std::min(stash, otherStash) : otherStash + stash;
        storeClan(call, rival, other);
    }
    // The result keeps the sums as worked out above. What a clan really lost can be smaller,
    // because of the caps at an empty stash and a score of 0.
    call.merge(warPath(warId),
               {{"status", "finish"},
                {"ended_at", serverTimeText(call.now())},
                {"data", {{"result", {{"winner", winner}, {"stash_steal", stash}, {"rating_steal", rating}}}}}});
    pushDivisionInfo(call);
}

// The fights

/// The foe that is afloat and free longest, in the side's order.
std::string freeFoe(const Call& call, const std::string& warId, const std::string& foeSide) {
    const Json side = call.get(warPath(warId) + ".data." + foeSide);
    for (const Json& id : valueAt(side, "vector")) {
        const Json& user = valueAt(side, "users." + id.get<std::string>());
        // A foe has to be afloat, paired with nobody and not fighting. This keeps a ship already
        // promised to one opponent from being given to a second.
        if (numberAt(user, "live") == 1 && textAt(user, "target", "0") == "0" && numberAt(user, "on_battle") == 0)
            return id.get<std::string>();
    }
    return {};
}

Json enemyOf(const Call& call, const std::string& rival) {
    Json team = rivalTeam(call, rival);
    Json wave = Json::array();
    for (const Json& hero : team) {
        // Takes the first three heroes of the rival's team, or all of them if it has fewer.
        if (wave.size() < kWaveSize)
            wave.push_back(hero);
    }
    return wave;
}

/// The answer is pushed, the way the real server answers once it has matched the player.
void searchOpponent(Call& call, const Json& target) {
    const std::string warId = targetId(target, "war_id");
    require(textAt(call.get(warPath(warId)), "status") == "battle", "war_not_in_battle");
    const std::string own = playerPath(call, warId, call.userId());
    require(!own.empty() && call.number(own + ".live") == 1, "ship_is_sunk");
    const std::string foeSide = sideOfPlayer(call, warId) == "attackers" ? "defenders" : "attackers";
    const std::string rival = freeFoe(call, warId, foeSide);

    const std::int64_t number = numberAt(call.notes(), "battles_previewed") + 1;
    const std::string id = "battle_" + std::to_string(number);
    call.notes()["battles_previewed"] = number;
    // Comes before the battle is set, so that the battle goes out as the answer under this push.
    call.push(kFoundPush);
    // With nobody free the client still gets a battle with an id, but an empty enemy. No pairing
    // is made and the note of the battle stays untouched.
    if (rival.empty()) {
        call.set("battle", {{id, {{"enemy", Json::array()}}}});
        return;
    }
    const bool autoBattle = call.number(kAutoBattleFlag) == 1;
    call.set("battle", {{id,
                         {{"enemy", enemyOf(call, rival)},
                          {"battle_params", {{"rival_id", rival}}},
                          {"autobattle_enable", autoBattle},
                          {"autobattle_price", autoBattlePrice(call)}}}});
    // Both records name each other, but only the searching player is marked as the attacker.
    // freeOwnPendingPair later tells by that mark whose search made the pairing.
    setPair(call, own, rival, 1);
    setPair(call, playerPath(call, warId, rival), call.userId(), 0);
    // cancelWarBattle compares the id and the type of this note, frees the pair named in the
    // target, and leaves a battle marked as started alone.
    call.notes()["battle"] = {
        {"id", id}, {"type", "clan_war"}, {"target", {{"war_id", warId}, {"rival", rival}}}, {"started", false}};
}

void fightStarts(Call& call, const Json& target) {
    const std::string warId = targetId(target, "war_id");
    const std::string rival = textAt(target, "rival");
    require(textAt(call.get(warPath(warId)), "status") == "battle", "war_not_in_battle");
    if (numberAt(call.arg("params"), "is_autobattle") == 1) {
        // The wish for an automatic battle comes from the client, so the flag is checked again
        // here before the price is taken.
        require(call.number(kAutoBattleFlag) == 1, "autobattle_locked");
        pay(call, autoBattlePrice(call));
    }
    // From now on freeOwnPendingPair no longer releases the player, and freeFoe passes over both
    // ships until fightEnds resets them.
    call.set(playerPath(call, warId, call.userId()) + ".on_battle", 1);
    call.set(playerPath(call, warId, rival) + ".on_battle", 1);
}

void fightEnds(Call& call, const Json& target) {
    const std::string warId = targetId(target, "war_id");
    const std::string rival = textAt(target, "rival");
    // Only a result of 1 is a win. Any other value counts as a defeat and sinks the player's ship.
    const bool isWin = call.numberArg("result") == 1;
    const std::string own = playerPath(call, warId, call.userId());
    const std::string foe = playerPath(call, warId, rival);
    if (own.empty() || foe.empty())
        return;
    const std::string winner = isWin ? own : foe;
    const std::string loser = isWin ? foe : own;
    if (isWin)
        addToRecord(call, "clan.war_sinks");
    call.merge(winner, {{"target", "0"},
                        {"on_battle", 0},
                        {"is_attacker", 0},
                        {"battles", call.number(winner + ".battles") + 1},
                        {"victory", call.number(winner + ".victory") + 1}});
    // The loser's ship goes down for the rest of this war: with live at 0, searchOpponent refuses
    // the player and freeFoe skips the foe.
    call.merge(loser, {{"target", "0"},
                       {"on_battle", 0},
                       {"is_attacker", 0},
                       {"battles", call.number(loser + ".battles") + 1},
                       {"live", 0}});
    const Json war = call.get(warPath(warId));
    // Sinking the last ship of a side ends the war at once. If one defender is left and loses, the
    // count is 0, the attackers win, and the job planned for the end finds the war finished.
    if (afloat(valueAt(war, "data.attackers")) == 0 || afloat(valueAt(war, "data.defenders")) == 0)
        finishWar(call, warId);
}

/// Gives up a pairing that has not been fought. A battle that has started or is no longer known changes nothing.
void freePair(Call& call, const std::string& warId, const std::string& rival) {
    for (const std::string& path : {playerPath(call, warId, call.userId()), playerPath(call, warId, rival)}) {
        // Either player may have no record in the war. The other one is still released.
        if (!path.empty())
            setPair(call, path, "0", 0);
    }
}

/// The pairing that the player's war record still holds for a battle not begun.
void freeOwnPendingPair(Call& call) {
    const std::string warId = currentWar(call);
    const std::string own = warId.empty() ? std::string() : playerPath(call, warId, call.userId());
    if (own.empty())
        return;
    const Json record = call.get(own);
    const std::string rival = textAt(record, "target");
    // Only a pairing that the player searched for and has not begun to fight is given up. A player
    // who was picked as somebody's foe has is_attacker at 0 and stays paired.
    if (rival.empty() || rival == "0" || numberAt(record, "is_attacker") != 1 || numberAt(record, "on_battle") != 0)
        return;
    freePair(call, warId, rival);
}

void cancelWarBattle(Call& call) {
    const Json& battle = call.notes()["battle"];
    // A client that closes the preparation cancels the battle itself first, which forgets it: the pairing is then
    // found in the player's war record.
    if (!battle.is_object()) {
        freeOwnPendingPair(call);
        return;
    }
    // A cancellation for another battle, for one of another type or for one already begun is
    // ignored without an error.
    if (textAt(battle, "id") != call.idArg("battle_id") || textAt(battle, "type") != "clan_war" ||
        battle.value("started", false))
        return;
    // Has to come before the erase, because the battle is a reference into the notes and its
    // target is still needed here.
    freePair(call, textAt(battle, "target.war_id"), textAt(battle, "target.rival"));
    call.notes().erase("battle");
    call.remove("battle");
}

} // namespace

// Knows only the war in the player's own document. Both clans in it get an entry, each naming the
// other as its target; for any other clan the answer is an empty object.
Json divisionWarOf(const Call& call, const std::string& clanId) {
    const std::string warId = currentWar(call);
    if (warId.empty())
        return Json::object();
    const Json war = call.get(warPath(warId));
    const std::string attacker = textAt(war, "attacker");
    const std::string defender = textAt(war, "defender");
    if (clanId != attacker && clanId != defender)
        return Json::object();
    const bool isAttacker = clanId == attacker;
    // The end of the phase: the league counts a preparation down to it, and a battle up from its start, the end less
    // the war's duration.
    return {{"target", isAttacker ? defender : attacker},
            {"side", isAttacker ? "attackers" : "defenders"},
            {"status", textAt(war, "status") == "battle" ? "battle" : "prepared"},
            {"ended_at", serverTimeSeconds(textAt(war, "ended_at"))}};
}

void addClanWarsRules(Rules& rules) {
    rules.command("clan_init_war", initWar);
    rules.command("clan_war_cancel_battle", cancelWarBattle);
    // The names end in the battle type that searchOpponent writes into its note, "clan_war", so a
    // change of one has to be made in the other as well.
    rules.on("battle_preview/clan_war", searchOpponent);
    rules.on("battle_start/clan_war", fightStarts);
    rules.on("battle_finish/clan_war", fightEnds);
    rules.on(kBattleDue, startBattles);
    // Unpacks the war's id, so that finishWar can take it directly and be called from fightEnds
    // too.
    rules.on(kFinishDue, [](Call& call, const Json& details) { finishWar(call, textAt(details, "war")); });
}

} // namespace tw::standin
