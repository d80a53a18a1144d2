/*
 * Runs a player's single battle from preview to finish or cancel, and leaves what differs between
 * types to a BattleKind. The preview stores type and target in the server's notes, and the later
 * commands check the battle's id against that note and work from it. Preview, start and finish
 * each send a signal named by step and type, such as "battle_start/pve", whose handler
 * addBattleKind registered. A battle must be started before it can be updated or finished, while a
 * cancel works at either stage.
 */
#include "standin/features/Battles.h"
#include "standin/features/Record.h"

#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/features/Stamina.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

const std::string kPreview = "battle_preview/";
const std::string kStart = "battle_start/";
const std::string kFinish = "battle_finish/";

const Json& tuning(const Call& call, const std::string& name) {
    return call.data("battle_parameters.json", "parameters." + name);
}

/// The server's note of the battle that the request names.
Json& namedBattle(Call& call) {
    require(textAt(call.notes(), "battle.id") == call.idArg("battle_id"), "unknown_battle");
    return call.notes()["battle"];
}

Json& runningBattle(Call& call) {
    Json& battle = namedBattle(call);
    require(battle.at("started") == true, "battle_not_started");
    return battle;
}

void forgetBattle(Call& call) {
    call.notes().erase("battle");
    call.remove("battle");
}

bool allowsAutoBattle(const Call& call, const BattleKind& kind) {
    return call.number(std::string("flags.") + kind.autoBattleFlag) == 1;
}

/// The client takes the battle's id from the first object of the diff, so nothing else may be written before it.
void preview(Call& call, const std::string& type, const BattleKind& kind, const Json& target) {
    // Describing comes first, so a target that cannot be attacked is refused before an older
    // battle is replaced.
    Json battle = kind.describe(call, target);
    battle.erase("price");
    battle["probability_attack"] = tuning(call, "attackProbability");
    battle["autobattle_enable"] = allowsAutoBattle(call, kind);
    battle["autobattle_price"] = tuning(call, "autoBattlePrice");

    // The counter lies outside the battle's note, so forgetting a battle does not reset it: after
    // battle_1 comes battle_2, and a late request for the old id is refused.
    const std::int64_t number = numberAt(call.notes(), "battles_previewed") + 1;
    const std::string id = "battle_" + std::to_string(number);
    call.set("battle", {{id, battle}});
    call.notes()["battles_previewed"] = number;
    call.notes()["battle"] = {{"id", id}, {"type", type}, {"target", target}, {"started", false}};
}

/// Battles cost no stamina during the tutorial.
void tireTeam(Call& call) {
    const Json team = call.get("heroes.team");
    require(!team.empty(), "empty_team");
    if (battlesAreFree(call))
        return;
    for (const Json& id : team) {
        // A hero that is gone is passed over, but a refusal from spendStamina is not caught here,
        // so one tired hero stops the whole start.
        if (call.has(heroPath(id)))
            spendStamina(call, id);
    }
}

void start(Call& call, const BattleKind& kind, const Json& target) {
    // Describing the target again charges the price that holds now, and refuses a target that has
    // become unavailable since the preview.
    pay(call, valueAt(kind.describe(call, target), "price"));
    if (numberAt(call.arg("params"), "is_autobattle") == 1) {
        require(allowsAutoBattle(call, kind), "autobattle_locked");
        pay(call, tuning(call, "autoBattlePrice"));
    }
    tireTeam(call);

    const std::string path = "battle." + call.idArg("battle_id") + ".probability_attack";
    call.set(path, tuning(call, "attackProbability"));
    if (kind.startedPush) {
        call.push(kind.startedPush);
        call.set(path, tuning(call, "attackProbability"));
    }
}

void previewBattle(Call& call) {
    require(call.signal(kPreview + call.textArg("type"), call.arg("params")), "unknown_battle_type");
}

void startBattle(Call& call) {
    const Json battle = namedBattle(call);
    require(battle.at("started") == false, "battle_already_started");
    namedBattle(call)["started"] = true;
    call.signal(kStart + textAt(battle, "type"), battle.at("target"));
}

void updateBattle(Call& call) {
    runningBattle(call)["totals"] = call.arg("params");
}

/// The battle is forgotten, so that a repeated request pays nothing.
void finishBattle(Call& call) {
    // This must be a copy: forgetBattle erases the note that runningBattle refers to, and type and
    // target are still needed afterwards.
    const Json battle = runningBattle(call);
    forgetBattle(call);
    call.signal(kFinish + textAt(battle, "type"), battle.at("target"));
    call.signal(signals::kBattleFinished, {{"type", textAt(battle, "type")}});
}

void cancelBattle(Call& call) {
    namedBattle(call);
    forgetBattle(call);
}

} // namespace

void addBattleKind(Rules& rules, const std::string& type, const BattleKind& kind) {
    // Each handler keeps its own copy of the kind, so the caller may pass a temporary. The strings
    // it points to are not copied and must outlive the rules.
    rules.on(kPreview + type, [type, kind](Call& call, const Json& target) { preview(call, type, kind, target); });
    rules.on(kStart + type, [kind](Call& call, const Json& target) { start(call, kind, target); });
    rules.on(kFinish + type, [type, kind](Call& call, const Json& target) {
        const bool isWin = call.numberArg("result") == 1;
        kind.finish(call, target, isWin);
        addToRecord(call, "battles." + type + (isWin ? ".win" : ".lose"));
        if (isWin)
            call.signal(signals::kBattleWon, {{"type", type}});
    });
}

std::string targetId(const Json& target, std::string_view key) {
    // The id becomes part of state paths and file names, where "a.b" would reach one level deeper.
    // A key that mergeCommandOf recognises is refused as well.
    const std::string id = textAt(target, key);
    require(!id.empty() && id.find_first_of("./") == std::string::npos && mergeCommandOf(id) == 0,
            "bad_argument_params");
    return id;
}

void addBattlesRules(Rules& rules) {
    rules.command("battle_preview", previewBattle);
    rules.command("battle_start", startBattle);
    rules.command("battle_step_update", updateBattle);
    rules.command("battle_finish", finishBattle);
    rules.command("battle_cancel", cancelBattle);
}

} // namespace tw::standin
