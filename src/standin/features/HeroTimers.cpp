// What time does to heroes and goods that are away or lent: tasks and pairings end, contracts and loans run out.

#include "standin/features/Heroes.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr int kDrawSteps = 10'000;

/// From 0 up to, but not including, 1.
double draw(Call& call) {
    // The cast makes this a floating-point division, so a draw of 2500 becomes 0.25.
    return call.random(0, kDrawSteps - 1) / static_cast<double>(kDrawSteps);
}

/// The pair event writes its numbers as text.
double toNumber(const Json& value) {
    return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

bool winsBonus(Call& call, const Json& task) {
    std::int64_t weight = 0;
    for (const Json& id : valueAt(task, "run_team")) {
        if (call.has(heroPath(id)))
            weight += heroWeight(call, call.get(heroPath(id)));
    }
    return draw(call) * task.value("req_weight", 0.0) < static_cast<double>(weight);
}

void finishTasks(Call& call, const Json&) {
    const Json tasks = call.get("hero_tasks.active");
    for (const auto& [id, task] : tasks.items()) {
        // Only running tasks match, so the bonus is drawn once and later checks leave it alone. An
        // end equal to now counts as over, which lets skipTime finish a task by setting its end to
        // now and signalling this check.
        if (textAt(task, "status") == "run" && numberAt(task, "ending_at") <= call.now())
            call.merge("hero_tasks.active." + id, {{"status", "complete"}, {"bonus", winsBonus(call, task) ? 1 : 0}});
    }
}

/// One of the [hero, chance, cards] entries, as a reward. A card that is shown as unknown is one of the pair's own.
Json drawCards(Call& call, const Json& sent) {
    double total = 0;
    for (const Json& entry : valueAt(sent, "reward"))
        total += toNumber(entry.at(1));
    // The chances are relative weights and need not add up to 1. With chances 1 and 3 a draw of
    // 0.5 gives 2; subtracting 1 leaves 1, subtracting 3 leaves -2, so the second entry is taken.
    double left = draw(call) * total;
    for (const Json& entry : valueAt(sent, "reward")) {
        left -= toNumber(entry.at(1));
        if (left < 0) {
            const Json& hero = entry.at(0) == "" ? sent.at("pair").at(0) : entry.at(0);
            return Json::array({Json::array({"hero_exp", hero, static_cast<int>(toNumber(entry.at(2)))})});
        }
    }
    return Json::array();
}

void finishPairing(Call& call, const Json&) {
    const std::string event = "scheduler_events.coupling";
    const Json sent = call.get(event + ".sended");
    const bool isOver = !valueAt(sent, "pair").empty() && numberAt(sent, "ending_at") <= call.now();
    // A reward already stored is kept, so running the timer again cannot draw other cards for the
    // same pairing.
    if (isOver && !call.has(event + ".reward.reward"))
        call.set(event + ".reward", {{"pair", sent.at("pair")}, {"reward", drawCards(call, sent)}});
}

void leaveTeam(Call& call, const std::string& id) {
    Json team = call.get("heroes.team");
    if (const auto place = std::find(team.begin(), team.end(), id); place != team.end()) {
        team.erase(place);
        call.set("heroes.team", team);
    }
}

void dismissMercenaries(Call& call, const Json&) {
    const Json hired = call.get("mercs");
    for (const auto& [id, hero] : hired.items()) {
        // A mercenary on a task stays past the contract's end and is dismissed by a later run,
        // once the status has changed.
        if (textAt(hero, "status") != "on_duty" && numberAt(hero, "expired_at") <= call.now()) {
            leaveTeam(call, id);
            call.remove("mercs." + id);
        }
    }
}

/// `item` is "<kind>.<id>". Units that were spent in time are not taken again.
void takeExpiredUnits(Call& call, const std::string& item, const Json& unitsByExpiry) {
    const std::string stock = "inventory.by_type." + item;
    for (const auto& [expiry, units] : unitsByExpiry.items()) {
        if (std::stoll(expiry) > call.now())
            continue;
        // The expiry entry goes even when no units are left, so it is handled once. If 5 units
        // were lent and 3 remain in stock, 3 are taken, which keeps the stock from falling below
        // zero.
        call.remove("temporary.by_type." + item + ".t." + expiry);
        if (const std::int64_t lost = std::min(units.get<std::int64_t>(), call.number(stock)); lost > 0)
            call.add(stock, -lost);
    }
}

void expireTemporaryItems(Call& call, const Json&) {
    const Json kinds = call.get("temporary.by_type");
    for (const auto& [kind, items] : kinds.items()) {
        for (const auto& [id, item] : items.items())
            takeExpiredUnits(call, kind + '.' + id, valueAt(item, "t"));
    }
}

} // namespace

void addHeroTimersRules(Rules& rules) {
    const std::pair<std::string, Rules::Listener> timers[] = {{"hero_tasks", finishTasks},
                                                              {"coupling", finishPairing},
                                                              {"mercs", dismissMercenaries},
                                                              {"temporary", expireTemporaryItems}};
    // Game start catches up on whatever ended while nobody played; the check signal runs a single
    // timer during play.
    for (const auto& [type, timer] : timers) {
        rules.on(signals::kGameStart, timer);
        rules.on(signals::kCheck + type, timer);
    }
}

} // namespace tw::standin
