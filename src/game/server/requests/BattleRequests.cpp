/*
 * Builds the bodies of the battle, PvP building, defence and autobot requests. Each constructor
 * hands its command name to the base and then fills in the fields, so a request is complete once
 * it is constructed. The battle totals share one helper, which keeps the finish and the step
 * update in the same layout. Some requests also ask for their answer to be matched by name.
 */
#include "game/server/requests/BattleRequests.h"

#include "base/Fields.h"
#include "game/data/pvp/GOAutobot.h"

namespace tw {
namespace {

// The receiver can tell these values apart only by position: nine elements, of which the sixth and
// seventh are lists and the eighth is a pair. A new value in the middle would shift all those
// after it.
Json runningTotals(const SMBattleFinishParams& params) {
    return Json::array({params.qte_count, params.free_attacks_count, params.dmg, params.dmg_taken, params.heal,
                        Json::arrayOf(params.enemy_killed), Json::arrayOf(params.team_killed),
                        Json::array({params.is_flawless_victory, params.enemy_set_killed}), params.turn_count});
}

// Counters of "crit" 3 and "dodge" 1 give {"counters": {"crit": 3, "dodge": 1}}; with no counters
// the inner object is still sent, empty.
Json describe(const SMExtendedParams& params) {
    Json counters = Json::object();
    for (const auto& [name, count] : params.counters)
        counters.set(name, count);
    return Json::object({{"counters", counters}});
}

} // namespace

SMBattlePreview::SMBattlePreview(const std::string& type, const SMBattlePreviewParams& params) : SMBase(CommandName) {
    set("type", type);
    // Each mode names only what tells its battle apart; the rest is left out rather than sent empty.
    Json fields = Json::object();
    // The first entry spells out `std::pair` so that the element type can be deduced from it; the
    // braced entries convert to that type. Pointers are used so that the strings are not copied.
    for (const auto& [name, value] : {std::pair("ident", &params.ident),
                                      {"enemy_id", &params.enemy_id},
                                      {"mission", &params.mission},
                                      {"episode", &params.episode},
                                      {"event_id", &params.event_id},
                                      {"war_id", &params.war_id}}) {
        // This tests whether the optional is set, not whether the text is empty, so an empty
        // string that was set is still sent.
        if (*value) {
            fields.set(name, **value);
        }
    }
    set("params", fields);
    // For every other type this passes false.
    setAnswerByName(type == "pvp_building");
}

SMBattleStart::SMBattleStart(const std::string& battleId, bool isAutobattle) : SMBase(CommandName) {
    set("battle_id", battleId);
    set("params", Json::object({{"is_autobattle", isAutobattle ? 1 : 0}}));
}

SMBattleFinish::SMBattleFinish(const std::string& battleId, int result, const SMBattleFinishParams& params)
    : SMBase(CommandName) {
    Json totals = runningTotals(params);
    // The reason goes after the turn count, so the nine positions shared with `SMBattleStepUpdate`
    // stay the same.
    totals.add(params.reason);
    set("battle_id", battleId);
    set("result", result);
    set("params", totals);
    set("extended_params", params.extended_params ? describe(*params.extended_params) : Json());
}

SMBattleStepUpdate::SMBattleStepUpdate(const std::string& battleId, const SMBattleFinishParams& params)
    : SMBase(CommandName) {
    set("battle_id", battleId);
    set("params", runningTotals(params));
}

SMBattleCancel::SMBattleCancel(const std::string& battleId) : SMBase(CommandName) {
    set("battle_id", battleId);
}

SMPVPBuildingPreview::SMPVPBuildingPreview(const std::string& type) : SMBase(CommandName) {
    set("type", type);
    // Unlike `SMBattlePreview`, the building requests ask for this whatever their type is.
    setAnswerByName(true);
}

SMPVPBuildingChangeTroops::SMPVPBuildingChangeTroops(const std::string& type) : SMBase(CommandName) {
    set("type", type);
    setAnswerByName(true);
}

SMPVPBuildingClaimRewards::SMPVPBuildingClaimRewards(const std::string& type) : SMBase(CommandName) {
    set("type", type);
    setAnswerByName(true);
}

SMPVPBuildingFortify::SMPVPBuildingFortify(const std::string& type) : SMBase(CommandName) {
    set("type", type);
    setAnswerByName(true);
}

SMPVPBuildingSendMessage::SMPVPBuildingSendMessage(const std::string& type, const std::string& messageId)
    : SMBase(CommandName) {
    set("type", type);
    set("message_id", messageId);
    setAnswerByName(true);
}

SMDefendersSetMessage::SMDefendersSetMessage(const std::string& messageId) : SMBase(CommandName) {
    set("message_id", messageId);
}

SMDefendersSetTeam::SMDefendersSetTeam(const std::vector<std::string>& team) : SMBase(CommandName) {
    set("team", Json::arrayOf(team));
}

// The request carries no wanted state, only an empty object, so the caller cannot choose between
// on and off here.
SMAutoBotToggle::SMAutoBotToggle() : SMBase(CommandName) {
    set("args", Json::object());
}

SMAutoBotSettings::SMAutoBotSettings(const std::vector<std::string>& heroes, int pve, int pvpShips, BotAgression mode)
    : SMBase(CommandName) {
    setArg("heroes", Json::arrayOf(heroes));
    setArg("pve", pve);
    setArg("pvp_ships", pvpShips);
    // The mode is sent as what `enumName` gives, not as its numeric value.
    setArg("mode", enumName(mode));
}

ABClaimReward::ABClaimReward(const std::string& id) : SMBase(CommandName) {
    setArg("id", id);
}

} // namespace tw
