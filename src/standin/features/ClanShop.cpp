// The clan store: a few goods for clan points, offered to a clan's members for one period at a time. A player who is
// in a clan always has a period running; a new one starts when the last has ended.
#include "standin/features/Clans.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kPeriodOver[] = "clan_store_period_over";
constexpr char kStoreUpdate[] = "clan_store_update";
constexpr char kPeriodNote[] = "clan_store_period";
constexpr std::size_t kGoodsShown = 4;

bool inClan(const Call& call) {
    return !call.text("clan.id").empty();
}

/// Each period shows the next goods of the table, so that the store changes from one period to the next.
Json goodsOfPeriod(const Call& call, std::int64_t period) {
    const Json& goods = call.serverData("clan_store.json", "goods");
    Json products = Json::array();
    for (std::size_t index = 0; index < std::min(kGoodsShown, goods.size()); ++index)
        products.push_back(goods.at((static_cast<std::size_t>(period - 1) + index) % goods.size()));
    return products;
}

void openPeriod(Call& call) {
    const std::int64_t length = numberAt(call.serverData("clan_store.json"), "period");
    const std::int64_t period = numberAt(call.notes(), kPeriodNote) + 1;
    call.notes()[kPeriodNote] = period;
    call.set("clan.store", {{"started_at", serverTimeText(call.now())},
                            {"ended_at", serverTimeText(call.now() + length)},
                            {"products", goodsOfPeriod(call, period)}});
    call.later(length, kPeriodOver, {{"period", period}});
}

/// On entering the game, and after a call that brought the player into a clan.
void keepPeriodRunning(Call& call, bool asPush) {
    if (!inClan(call) || call.has("clan.store.products"))
        return;
    if (asPush)
        call.push(kStoreUpdate);
    openPeriod(call);
}

/// A period opened after the player left a clan and joined another replaces the one that this timer was for.
void periodOver(Call& call, const Json& details) {
    if (inClan(call) && numberAt(details, "period") == numberAt(call.notes(), kPeriodNote))
        openPeriod(call);
}

/// The client names the good by its place in the period's list.
void buyGood(Call& call) {
    require(inClan(call), "not_in_clan");
    const std::int64_t index = call.numberArg("product_idx");
    const Json products = call.get("clan.store.products");
    require(products.is_array() && index >= 0 && index < static_cast<std::int64_t>(products.size()), "unknown_good");
    const Json& good = products.at(static_cast<std::size_t>(index));
    pay(call, valueAt(good, "price"));
    grant(call, valueAt(good, "item"));
}

} // namespace

void addClanShopRules(Rules& rules) {
    rules.command("clan_store_buy", buyGood);
    rules.on(signals::kGameStart, [](Call& call, const Json&) { keepPeriodRunning(call, false); });
    rules.on(signals::kCallDone, [](Call& call, const Json&) { keepPeriodRunning(call, true); });
    rules.on(kPeriodOver, periodOver);
}

} // namespace tw::standin
