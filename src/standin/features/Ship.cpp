// The player's ship: the timed steps that unlock and upgrade its buffs.

#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

/// Ends the step at that path when it is due, and gives the path of its buff; else an empty text.
std::string takeDueStep(Call& call, const std::string& step) {
    const std::string buff = call.text(step + ".name");
    if (buff.empty() || call.number(step + ".activate_time") > call.now())
        return {};
    call.clear(step);
    return "tech_tree.buffs." + buff;
}

void finishSteps(Call& call, const Json&) {
    if (const std::string buff = takeDueStep(call, "tech_tree.unlocking_buff"); !buff.empty())
        call.set(buff + ".status", "unlocked");
    if (const std::string buff = takeDueStep(call, "tech_tree.updating_buff"); !buff.empty())
        call.set(buff + ".current_lvl", call.number(buff + ".current_lvl") + 1);
}

} // namespace

void addShipRules(Rules& rules) {
    rules.on(signals::kGameStart, finishSteps);
    rules.on(signals::kCheck + std::string("tech_tree"), finishSteps);
}

} // namespace tw::standin
