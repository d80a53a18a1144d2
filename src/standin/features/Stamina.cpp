/*
 * Keeps each hero's stamina as an amount and the time its next part is due, and works out the
 * recovery when someone asks instead of ticking. recover catches a hero up at the game's start, on
 * the client's check and before stamina is spent. The amount, the time and the status are written
 * together in setStamina, where a time of 0 means that nothing is recovering. Restoring at once
 * fills the hero for premium, for a skip item or for free.
 */
#include "standin/features/Stamina.h"

#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

#include <algorithm>
#include <cmath>

namespace tw::standin {
namespace {

const std::string kFreeSkipItem = "stamina_free_skip";

std::int64_t setting(const Call& call, const std::string& name) {
    return numberAt(call.data("heroes.json", "stamina"), name);
}

std::int64_t secondsPerPart(const Call& call) {
    const Json bonus = call.get("vip_status.stamina_regen_bonus");
    const float speed = 1 + (bonus.is_number() ? bonus.get<float>() : 0);
    // A bonus of 0.5 turns 600 seconds into 400. Rounding up keeps a positive time at one second
    // or more, which matters because recover divides by it.
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(setting(call, "restore_time")) / speed));
}

/// Other features' statuses (on duty, hired out) stay as they are.
void setStamina(Call& call, const std::string& id, std::int64_t stamina, std::int64_t nextPartAt) {
    const std::string path = heroPath(id);
    const std::int64_t maximum = maxStamina(call, id);
    call.set(path + ".stamina", std::min(stamina, maximum));
    // A full hero gets 0, which stops recover from adding parts.
    call.set(path + ".stamina_timestamp", stamina < maximum ? nextPartAt : 0);
    const std::string status = call.text(path + ".status");
    if (status == "available" || status == "recovery")
        call.set(path + ".status", stamina < setting(call, "battle_cost") ? "recovery" : "available");
}

void recover(Call& call, const std::string& id) {
    const std::int64_t dueAt = call.number(heroPath(id) + ".stamina_timestamp");
    // A hero on duty gains nothing for now, but the due time stays, so the parts are caught up
    // once the duty is over.
    if (dueAt == 0 || dueAt > call.now() || call.text(heroPath(id) + ".status") == "on_duty")
        return;
    // The 1 is the part that fell due at dueAt itself. With parts every 400 seconds, one due at
    // 1000 and the time now 1900, three have come (1000, 1400, 1800) and the next is due at 2200.
    // setStamina cuts off what exceeds the maximum.
    const std::int64_t parts = (call.now() - dueAt) / secondsPerPart(call) + 1;
    const std::int64_t stamina = call.number(heroPath(id) + ".stamina") + parts * setting(call, "battle_cost");
    setStamina(call, id, stamina, dueAt + parts * secondsPerPart(call));
}

void recoverAll(Call& call, const Json&) {
    const Json heroes = call.get("heroes.by_id");
    for (const auto& [id, hero] : heroes.items())
        recover(call, id);
}

std::int64_t secondsUntilFull(const Call& call, const Json& hero) {
    const std::int64_t missing = maxStamina(call, textAt(hero, "id")) - numberAt(hero, "stamina");
    // The next part is left out here because its remaining wait comes from the timestamp. Missing
    // 60 at 20 a part leaves two further parts; with 100 seconds to the next and 400 for each
    // further one, that makes 900.
    const std::int64_t furtherParts = missing / setting(call, "battle_cost") - 1;
    return numberAt(hero, "stamina_timestamp") - call.now() + furtherParts * secondsPerPart(call);
}

// Every restore is free until the flag is 1, and after that only one whose remaining time is short
// enough.
bool restoresForFree(const Call& call, const Json& hero) {
    return call.number("flags.not_free_skip_stamina") != 1 ||
           secondsUntilFull(call, hero) <= setting(call, "free_time_left");
}

/// In single precision, like the price that the client shows.
std::int64_t restorePrice(const Call& call, const Json& hero) {
    const Json& settings = call.data("heroes.json", "stamina");
    const auto real = [&](const char* name) { return settings.at(name).get<float>(); };
    const std::string id = textAt(hero, "id");
    // Only the hero's id and level go into this weight.
    const auto weight = static_cast<float>(heroWeight(call, {{"id", id}, {"l", hero.at("l")}}));
    // A hero at or below the minimum weight has no excess, and a negative base never reaches the
    // power.
    const float excess = std::pow(std::max(weight - real("hero_min_weight"), 0.0F), real("hero_w_increases_coef"));
    const float full =
        (real("max_price") - real("min_price")) / real("hero_w_shrink_coef") * excess + real("min_price");
    const std::int64_t fullTime = maxStamina(call, id) / setting(call, "battle_cost") * secondsPerPart(call);
    // The full price shrinks with the time left: at 50 for a whole recovery, 900 of 1800 seconds
    // cost 25. The clamp then keeps it between the lowest and highest price, so a nearly full hero
    // still pays the minimum.
    const float price = static_cast<float>(secondsUntilFull(call, hero)) * full / static_cast<float>(fullTime);
    return static_cast<std::int64_t>(std::ceil(std::clamp(price, real("min_price"), real("max_price"))));
}

// Both refusals come before the payment, so a full or busy hero costs nothing. When the restore is
// free, neither premium nor an item is touched, whichever command asked.
void restore(Call& call, bool paysPremium) {
    const std::string id = call.idArg("id");
    const Json hero = ownedHero(call, id);
    require(numberAt(hero, "stamina") < maxStamina(call, id), "stamina_is_full");
    require(textAt(hero, "status") != "on_duty", "hero_is_busy");
    if (!restoresForFree(call, hero)) {
        if (paysPremium)
            spend(call, "premium", restorePrice(call, hero));
        else
            takeItems(call, kFreeSkipItem, 1);
    }
    setStamina(call, id, maxStamina(call, id), 0);
}

} // namespace

std::int64_t maxStamina(const Call& call, const std::string& heroId) {
    const Json& hero = heroTemplate(call, heroId);
    // A stamina value of the hero's own goes before the maximum of its rarity.
    return numberAt(hero, "parameters.stamina", setting(call, "maximum." + textAt(hero, "rarity")));
}

void spendStamina(Call& call, const std::string& heroId, double share) {
    // Parts that came due since the last look must count before the hero is read and judged.
    recover(call, heroId);
    const Json hero = ownedHero(call, heroId);
    const std::int64_t part = setting(call, "battle_cost");
    // A whole part is needed even when less is taken: with a cost of 20 and a share of 0.5, a hero
    // with 15 is refused although only 10 would go.
    require(numberAt(hero, "stamina") >= part, "not_enough_stamina");
    const std::int64_t running = numberAt(hero, "stamina_timestamp");
    const std::int64_t left = numberAt(hero, "stamina") - std::llround(static_cast<double>(part) * share);
    // A recovery under way keeps its due time, so another battle does not start the wait anew;
    // only a hero without one gets a fresh timer.
    setStamina(call, heroId, left, running != 0 ? running : call.now() + secondsPerPart(call));
}

bool battlesAreFree(const Call& call) {
    // The note counts by being there, whatever its value.
    return call.number("flags.tutorial_finished") != 1 && !call.notes().contains(kTutorialStaminaOverNote);
}

void addStaminaRules(Rules& rules) {
    rules.on(signals::kGameStart, recoverAll);
    // Raised by the client's "check" command with the type "heroes".
    rules.on(signals::kCheck + std::string("heroes"), recoverAll);
    rules.command("hero_skip_time", [](Call& call) { restore(call, true); });
    rules.command("hero_skip_time_free", [](Call& call) { restore(call, false); });
}

} // namespace tw::standin
