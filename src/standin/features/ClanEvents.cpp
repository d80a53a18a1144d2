// The clan's bosses and quest: a leader starts a boss, the members fight it, and once an event is over its shared
// reward waits to be claimed.
#include "standin/features/Battles.h"
#include "standin/features/Clans.h"
#include "standin/features/Record.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kEventOver[] = "clan_event_over";
constexpr char kQuestIdent[] = "quest";
constexpr char kEventUpdate[] = "clan_event_update";
/// Where the totals that a finish carries hold the enemy sets killed: in the pair after the two lists.
constexpr std::size_t kFlawlessAndSetsIndex = 7;

const Json& eventTemplate(const Call& call, const std::string& ident) {
    return call.data("clan_events/" + ident + ".json");
}

/// The key of the clan's record of that event in one of its lists; empty when it has none.
std::string recordOf(const Call& call, const std::string& list, const std::string& ident) {
    const Json records = call.get("clan." + list);
    for (const auto& [key, record] : records.items()) {
        if (record.is_object() && textAt(record, "ident") == ident)
            return key;
    }
    return {};
}

/// The stage rows of the clan's league, or the event's own.
Json rangesOf(const Call& call, const Json& event) {
    const Json& own = valueAt(event, "ranges");
    if (own.is_array() && !own.empty())
        return own;
    return valueAt(event, "league_tiers." + call.text("clan.info.league") + ".ranges");
}

std::int64_t stageReward(const Call& call, const Json& event, std::int64_t value) {
    std::int64_t reward = 0;
    for (const Json& row : rangesOf(call, event)) {
        if (row.is_array() && row.size() > 2 && row[0].get<std::int64_t>() <= value)
            reward = row[2].get<std::int64_t>();
    }
    return reward;
}

bool maySteer(const Call& call) {
    const std::string rank = call.text("clan.members." + call.userId() + ".rank");
    return rank == "clan_leader" || rank == "clan_first_assistant";
}

void startEvent(Call& call, const std::string& ident) {
    const Json& event = eventTemplate(call, ident);
    const std::int64_t number = numberAt(call.notes(), "clan_events_started") + 1;
    call.notes()["clan_events_started"] = number;
    const std::string id = "event_" + std::to_string(number);
    call.set("clan.events." + id, {{"id", id},
                                   {"ident", ident},
                                   {"value", 0},
                                   {"status", "open"},
                                   {"started_at", serverTimeText(call.now())},
                                   {"ended_at", serverTimeText(call.now() + numberAt(event, "duration"))},
                                   {"data", Json::object()}});
    call.later(numberAt(event, "duration"), kEventOver, {{"id", id}});
}

void activate(Call& call) {
    const std::string ident = call.idArg("event_ident");
    const Json& event = eventTemplate(call, ident);
    require(event.is_object() && textAt(event, "type") == "boss", "unknown_event");
    require(maySteer(call), "not_enough_rights");
    require(recordOf(call, "events", ident).empty(), "event_already_active");
    startEvent(call, ident);
}

/// The shared reward is that of the stage reached, in clan points.
void eventOver(Call& call, const Json& details) {
    const std::string id = textAt(details, "id");
    const Json record = call.get("clan.events." + id);
    if (!record.is_object())
        return;
    const Json& event = eventTemplate(call, textAt(record, "ident"));
    Json finished = record;
    const std::int64_t reward = stageReward(call, event, numberAt(record, "value"));
    finished["rewards"] = {
        {"shared", reward > 0 ? Json::array({Json::array({"clan_points", reward})}) : Json::array()}};
    call.remove("clan.events." + id);
    call.set("clan.events_finished." + id, finished);
}

/// "quest" names the clan's quest, whatever its record is called.
void claim(Call& call) {
    const std::string ident = call.idArg("event_ident");
    const std::string id = recordOf(call, "events_finished", ident);
    require(!id.empty(), "event_not_finished");
    grant(call, call.get("clan.events_finished." + id + ".rewards.shared"));
    const bool isBoss = textAt(eventTemplate(call, ident), "type") == "boss";
    call.remove("clan.events_finished." + id);
    addToRecord(call, isBoss ? "clan.bosses_done" : "clan.quests_done");
}

// The quest

bool inClan(const Call& call) {
    return !call.text("clan.id").empty();
}

/// A clan always has its quest on: one starts when the player enters the game or a clan, and the next as soon as the
/// last one's reward has been claimed.
void keepQuestRunning(Call& call, bool asPush) {
    if (!inClan(call) || !recordOf(call, "events", kQuestIdent).empty() ||
        !recordOf(call, "events_finished", kQuestIdent).empty())
        return;
    if (asPush)
        call.push(kEventUpdate);
    startEvent(call, kQuestIdent);
}

/// Every battle that the player wins counts for the clan's quest, and for the player's share of it.
void countVictory(Call& call, const Json&) {
    const std::string id = inClan(call) ? recordOf(call, "events", kQuestIdent) : std::string();
    if (id.empty())
        return;
    const std::string path = "clan.events." + id;
    call.set(path + ".value", call.number(path + ".value") + 1);
    const std::string mine = path + ".data." + call.userId();
    call.set(mine, {{"diff", call.number(mine + ".diff") + 1}, {"count", call.number(mine + ".count") + 1}});
}

// The boss battle

std::string runningBoss(const Call& call, const Json& target) {
    const std::string id = targetId(target, "event_id");
    require(call.has("clan.events." + id) && call.text("clan.events." + id + ".status") == "open", "event_is_over");
    return id;
}

Json describeBoss(Call& call, const Json& target) {
    const std::string id = runningBoss(call, target);
    const Json& event = eventTemplate(call, call.text("clan.events." + id + ".ident"));
    Json waves = Json::array();
    for (const Json& stage : valueAt(event, "stages"))
        waves.push_back(valueAt(stage, "troops"));
    return {{"enemy_set", waves}};
}

void finishBoss(Call& call, const Json& target, bool isWin) {
    const std::string id = runningBoss(call, target);
    const std::string path = "clan.events." + id;
    const Json& stages = valueAt(eventTemplate(call, call.text(path + ".ident")), "stages");
    const Json& totals = call.arg("params");
    std::size_t killed = isWin ? stages.size() : 0;
    if (!isWin && totals.is_array() && totals.size() > kFlawlessAndSetsIndex) {
        const Json& pair = totals[kFlawlessAndSetsIndex];
        if (pair.is_array() && pair.size() > 1 && pair[1].is_number())
            killed = std::min<std::size_t>(pair[1].get<std::size_t>(), stages.size());
    }
    std::int64_t points = 0;
    for (std::size_t stage = 0; stage < killed; ++stage)
        points += numberAt(stages[stage], "progress_points");
    const std::string mine = path + ".data." + call.userId();
    call.set(path + ".value", call.number(path + ".value") + points);
    call.set(mine, {{"diff", call.number(mine + ".diff") + points}, {"count", call.number(mine + ".count") + 1}});
}

} // namespace

void addClanEventsRules(Rules& rules) {
    rules.command("clan_event_activate", activate);
    rules.command("clan_event_claim_rewards", claim);
    rules.on(kEventOver, eventOver);
    rules.on(signals::kGameStart, [](Call& call, const Json&) { keepQuestRunning(call, false); });
    rules.on(signals::kCallDone, [](Call& call, const Json&) { keepQuestRunning(call, true); });
    rules.on(signals::kBattleWon, countVictory);
    addBattleKind(rules, "clan_event", {describeBoss, finishBoss, "autobattle_pve_enabled"});
}

} // namespace tw::standin
