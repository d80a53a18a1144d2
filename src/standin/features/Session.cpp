// What every client sends, whatever it plays: the game's start, pings, timer checks, flags and saved values.
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

void startGame(Call& call) {
    call.signal(signals::kGameStart);
    call.sendWholeDocument();
}

void check(Call& call) {
    call.signal(signals::kCheck + call.textArg("type"));
}

void setStorage(Call& call) {
    call.set("storage." + call.idArg("key"), call.textArg("value"));
}

void setFlag(Call& call) {
    const std::string key = call.idArg("key");
    const Json& value = call.arg("value");
    require(value.is_primitive(), "bad_argument_value");
    // The client takes a flag as set only when it is the integer 1.
    const bool isSwitch = value.is_boolean() || value == "0" || value == "1";
    call.set("flags." + key, isSwitch ? Json(call.numberArg("value")) : value);
    call.signal("flag_set", {{"key", key}});
}

void setBundlePart(Call& call) {
    const std::string part = call.idArg("part");
    require(call.serverData("bundle_levels.json").contains(part), "unknown_bundle_part");
    call.notes()["bundle_part"] = part;
}

} // namespace

void addSessionRules(Rules& rules) {
    rules.command("game_start", startGame);
    rules.command("ping", [](Call&) {});
    rules.command("check", check);
    rules.command("storage_set", setStorage);
    rules.command("flag_set", setFlag);
    rules.command("set_bundle_part", setBundlePart);
}

} // namespace tw::standin
