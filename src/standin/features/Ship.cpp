// The player's ship: the timed steps that unlock and upgrade its buffs, paying for them and skipping them, and its
// name.

#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

#include <cmath>

namespace tw::standin {
namespace {

constexpr char kUnlocking[] = "tech_tree.unlocking_buff";
constexpr char kUpdating[] = "tech_tree.updating_buff";
constexpr std::size_t kLongestName = 24;

std::string buffPath(const std::string& buff) {
    return "tech_tree.buffs." + buff;
}

/// The buff's entry in the catalogue of the player's ship.
const Json& buffTemplate(const Call& call, const std::string& buff) {
    return call.data("tech_tree.json", "objects." + call.text("tech_tree.ident") + ".buffs." + buff);
}

/// Ends the step at that path when it is due, and gives the path of its buff; else an empty text.
std::string takeDueStep(Call& call, const std::string& step) {
    const std::string buff = call.text(step + ".name");
    if (buff.empty() || call.number(step + ".activate_time") > call.now())
        return {};
    call.clear(step);
    return buffPath(buff);
}

void finishSteps(Call& call, const Json&) {
    if (const std::string buff = takeDueStep(call, kUnlocking); !buff.empty())
        call.set(buff + ".status", "unlocked");
    if (const std::string buff = takeDueStep(call, kUpdating); !buff.empty())
        call.set(buff + ".current_lvl", call.number(buff + ".current_lvl") + 1);
}

bool stepRunning(const Call& call) {
    return !call.text(std::string(kUnlocking) + ".name").empty() ||
           !call.text(std::string(kUpdating) + ".name").empty();
}

/// Only the requirements that the stand-in can judge; the others are taken as met.
bool requirementMet(const Call& call, const Json& requirement) {
    const std::string entity = requirement.at(0);
    const std::int64_t needed = requirement.at(2);
    if (entity == "level")
        return call.number("level") >= needed;
    if (entity == "hero_count")
        return static_cast<std::int64_t>(call.get("heroes.by_id").size()) >= needed;
    return true;
}

/// Pays the step that reaches that level (0 unlocks) and starts it.
void startStep(Call& call, const std::string& buff, std::int64_t level, const char* stepPath) {
    const Json& step = valueAt(buffTemplate(call, buff), "levels").at(level);
    pay(call, step.at(1));
    call.set(stepPath, {{"name", buff}, {"activate_time", call.now() + step.at(0).get<std::int64_t>()}});
}

void unlockBuff(Call& call) {
    const std::string buff = call.idArg("buff");
    require(buffTemplate(call, buff).is_object(), "unknown_buff");
    require(call.text(buffPath(buff) + ".status") == "locked", "buff_not_locked");
    require(!stepRunning(call), "step_running");
    for (const Json& requirement : valueAt(buffTemplate(call, buff), "reqs"))
        require(requirementMet(call, requirement), "requirements_not_met");
    startStep(call, buff, 0, kUnlocking);
}

void levelUp(Call& call) {
    const std::string buff = call.idArg("buff");
    require(buffTemplate(call, buff).is_object(), "unknown_buff");
    require(call.text(buffPath(buff) + ".status") == "unlocked", "buff_locked");
    require(!stepRunning(call), "step_running");
    const std::int64_t level = call.number(buffPath(buff) + ".current_lvl");
    require(level < call.number(buffPath(buff) + ".max_level"), "max_level");
    startStep(call, buff, level + 1, kUpdating);
}

/// Premium by the minute left, rounded up, as the client shows it.
void skipTime(Call& call) {
    const char* step = call.text(std::string(kUnlocking) + ".name").empty() ? kUpdating : kUnlocking;
    require(!call.text(std::string(step) + ".name").empty(), "no_step_running");
    const std::int64_t left = std::max<std::int64_t>(0, call.number(std::string(step) + ".activate_time") - call.now());
    const Json& perMinute = valueAt(call.data("tech_tree.json"), "settings.time_skip_minute_price_prem");
    const float price = perMinute.get<float>() / 60.0f * static_cast<float>(left);
    pay(call, Json::array({Json::array({"premium", static_cast<std::int64_t>(std::ceil(price))})}));
    call.set(std::string(step) + ".activate_time", call.now());
    finishSteps(call, {});
}

void changeName(Call& call) {
    const std::string name = call.textArg("new_name");
    require(!name.empty() && name.size() <= kLongestName, "bad_ship_name");
    call.set("tech_tree.ship_name", name);
}

} // namespace

void addShipRules(Rules& rules) {
    rules.on(signals::kGameStart, finishSteps);
    rules.on(signals::kCheck + std::string("tech_tree"), finishSteps);
    rules.command("tech_tree_unlock_buff", unlockBuff);
    rules.command("tech_tree_level_up", levelUp);
    rules.command("tech_tree_skip_time", skipTime);
    rules.command("tech_tree_change_name", changeName);
}

} // namespace tw::standin
