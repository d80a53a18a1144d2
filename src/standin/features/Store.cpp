// The store: goods for game currency, real-money sales as the device's store reports them, offers, subscriptions,
// daily rewards and the battle pass.

#include <array>
#include <string_view>

#include "standin/features/Heroes.h"
#include "standin/features/Requirements.h"
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"
#include "standin/support/Codec.h"

namespace tw::standin {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

const Json& boosterOf(const Call& call, const std::string& id) {
    for (const std::string& file : call.dataIds("boosters")) {
        if (const Json& booster = call.data("boosters/" + file + ".json", id); booster.is_object())
            return booster;
    }
    return call.data("boosters.json", "no_such_booster");
}

const Json& packOf(const Call& call, const std::string& id) {
    return call.data("packs.json", "objects." + id);
}

bool isAllowed(const Call& call, const std::string& packId) {
    const Json allowed = call.get("allowed_packs");
    return allowed.is_array() && std::find(allowed.begin(), allowed.end(), Json(packId)) != allowed.end();
}

/// A one-time good is marked so that the client lists it no more.
void markOneTime(Call& call, const Json& good, const std::string& id) {
    if (good.value("is_one_of", false))
        call.set("flags.pack_one_of_" + id, 1);
}

/// The first chest bought in the shop brings a one-time chest offer.
void startChestOffer(Call& call) {
    if (call.notes().value("chest_offer_given", false))
        return;
    Json offer = call.serverData("offers.json", "start_chest");
    offer["started_at"] = call.now();
    call.push("start_chest_offer");
    call.set("offers.chest." + textAt(offer, "id"), offer);
    call.notes()["chest_offer_given"] = true;
}

void buyBooster(Call& call) {
    const std::string id = call.idArg("id");
    const Json& booster = boosterOf(call, id);
    require(booster.is_object(), "unknown_booster");
    require(textAt(booster, "product_id").empty(), "real_money_good");
    const Json& price = valueAt(booster, "price");
    require(price.is_array() && !price.empty(), "not_for_sale");
    pay(call, price);
    call.add(inventoryPath(id), 1);
    markOneTime(call, booster, id);
    startChestOffer(call);
}

void buyPack(Call& call) {
    const std::string id = call.idArg("id");
    const Json& pack = packOf(call, id);
    require(pack.is_object() && isAllowed(call, id), "unknown_pack");
    require(textAt(pack, "product_id").empty(), "real_money_good");
    require(!call.has("flags.pack_one_of_" + id), "bought_already");
    const Json& price = valueAt(pack, "price");
    require(price.is_array() && !price.empty(), "not_for_sale");
    pay(call, price);
    grant(call, valueAt(pack, "items"));
    markOneTime(call, pack, id);
    call.signal("pack_bought", {{"id", id}});
}

void buyClanGood(Call& call) {
    const std::string slot = call.idArg("id");
    const Json good = call.get("clan.store.items." + slot);
    require(good.is_object(), "unknown_good");
    require(!good.value("is_buyed", false), "bought_already");
    pay(call, valueAt(good, "price"));
    grant(call, valueAt(good, "item"));
    call.set("clan.store.items." + slot + ".is_buyed", true);
}

// Offers

const Json* findOffer(const Json& offers, const std::string& key, const std::string& value) {
    for (const auto& [id, offer] : offers.items()) {
        if (textAt(offer, key) == value)
            return &offer;
    }
    return nullptr;
}

/// Raised for an offer that the folders below do not hold: when it is asked for, with its "ident"; when its payment is
/// announced, with its "id" and the "sale" (the product id without its first part); and when it is paid, with the
/// sale's item. A feature that keeps offers of its own listens to both, and refuses one that it does not know.
constexpr char kForeignOfferRequest[] = "offer_request/foreign";
constexpr char kForeignOfferPaid[] = "offer_paid/foreign";

/// Where the player's offers are kept: the running ones, those of a bought chest, and those that raise a hero.
constexpr std::array<std::string_view, 3> kOfferFolders{"offers.current", "offers.chest", "offers.power_up"};

/// The path of the player's offer of that id; empty when the player has none.
std::string offerPath(const Call& call, const std::string& id) {
    for (const std::string_view folder : kOfferFolders) {
        const std::string path = std::string(folder) + "." + id;
        if (call.get(path).is_object())
            return path;
    }
    return {};
}

void requestOffer(Call& call) {
    const std::string ident = call.textArg("ident");
    Json offer;
    for (const std::string_view folder : kOfferFolders) {
        const Json offers = call.get(std::string(folder));
        if (const Json* found = offers.is_object() ? findOffer(offers, "ident", ident) : nullptr) {
            offer = *found;
            break;
        }
    }
    // An offer that none of the folders holds may be another feature's, which then checks it.
    if (!offer.is_object() && call.signal(kForeignOfferRequest, {{"ident", ident}}))
        return;
    require(offer.is_object(), "offer_not_found");
    require(numberAt(offer, "started_at") + numberAt(offer, "duration") > call.now(), "offer_expired");
    require(!offer.value("is_buyed", false), "bought_already");
}

/// A pack of hero cards follows a while after the player's offer has run out, once per player.
void schedulePackOffer(Call& call, const Json& moved) {
    if (textAt(moved, "to") != "offers.on_coldown" || call.notes().value("pack_offer_given", false))
        return;
    call.later(numberAt(call.serverData("offers.json"), "pack_delay"), "offer_pack_start");
}

void startPackOffer(Call& call, const Json&) {
    const Json current = call.get("offers.current");
    if (call.notes().value("pack_offer_given", false) || (current.is_object() && !current.empty()))
        return;
    Json offer = call.serverData("offers.json", "heroes_pack");
    offer["started_at"] = call.now();
    call.set("offers.current." + textAt(offer, "id"), offer);
    call.notes()["pack_offer_given"] = true;
}

/// What a subscription unlocks for a while, such as a mate for the auto-battle bot, stays with the server.
void grantTemporary(Call& call, const Json& entry) {
    call.notes()["temporary"].push_back(
        {{"until", call.now() + entry.at(1).get<std::int64_t>()}, {"what", entry.at(2)}});
}

void giveLevelUp(Call& call, const Json& entry) {
    giveHeroCards(call, entry.at(1), entry.at(2));
}

/// ["enhancement", hero, level] and ["gear_level", hero, level] name the level that the hero reaches; it never falls.
void raiseHero(Call& call, const Json& entry) {
    const std::string field = entry.at(0);
    const std::string heroId = entry.at(1);
    ownedHero(call, heroId);
    const std::string path = heroPath(heroId) + '.' + field;
    if (entry.at(2).get<std::int64_t>() > call.number(path)) {
        call.set(path, entry.at(2));
        updateCollectionWeight(call);
    }
}

void disableOffer(Call& call) {
    const std::string id = call.idArg("id");
    require(call.has("offers.current." + id), "offer_not_found");
    call.remove("offers.current." + id);
}

// Real money

/// A product of the device's store is "<application>.<product>.<price tier>"; the lobby hears of the last two.
std::string saleKey(const std::string& productId) {
    const std::size_t dot = productId.find('.');
    return dot == std::string::npos ? productId : productId.substr(dot + 1);
}

bool isProduct(const std::string& productId, const std::string& key) {
    return !productId.empty() && saleKey(productId) == key;
}

/// The item that a payment is for, as the lobby hears of it; refused when nothing of that product is on sale.
Json announcedItem(Call& call, const Json& data, const std::string& product) {
    const std::string type = textAt(data, "item_type");
    const std::string itemId = textAt(data, "item_id");
    if (type == "offer" && offerPath(call, itemId).empty() &&
        call.signal(kForeignOfferRequest, {{"id", itemId}, {"sale", product}})) {
        return data;
    }
    if (type == "offer") {
        const std::string path = offerPath(call, itemId);
        require(!path.empty(), "offer_not_found");
        const Json found = call.get(path);
        const std::string option = textAt(data, "option");
        const std::string expected =
            option.empty() ? textAt(found, "product_id") : textAt(found, "options." + option + ".product_id");
        require(isProduct(expected, product), "wrong_product");
    } else if (type == "pack" || type == "subscribe") {
        const std::string packId = type == "subscribe" ? "" : itemId;
        if (!packId.empty()) {
            const Json& pack = packOf(call, packId);
            require(pack.is_object() && isProduct(textAt(pack, "product_id"), product), "wrong_product");
        }
    } else {
        refuse("unknown_item_type");
    }
    return data;
}

/// The lobby's payment request: remembered until the device's store reports the sale.
void announcePayment(Call& call) {
    const std::string product = call.textArg("product") + "." + call.textArg("price");
    require(product.size() > 1, "no_product");
    const Json data = Json::parse(call.textArg("data"), nullptr, false);
    require(data.is_object(), "bad_payment_data");
    call.notes()["payments"]["announced"][product] = announcedItem(call, data, product);
    call.member("status", "ok");
}

/// The sale that a payment check shows, from the purchase record of the device's store. Only an announced product
/// counts, and each order once: the device hands an unfinished purchase over again until the client has confirmed it.
void recordSale(Call& call) {
    const Json record = Json::parse(call.textArg("transaction"), nullptr, false);
    const std::string order = textAt(record, "orderId");
    const std::string productId = textAt(record, "productId");
    require(!order.empty() && productId == call.textArg("product_id"), "bad_receipt");
    Json& orders = call.notes()["payments"]["orders"];
    if (orders.contains(order))
        return;
    const std::string key = saleKey(productId);
    Json& announced = call.notes()["payments"]["announced"];
    require(announced.contains(key), "not_announced");
    Json item = announced[key];
    announced.erase(key);
    item["product"] = productId;
    orders[order] = call.now();
    call.notes()["payments"]["paid"].push_back(item);
}

/// A track's level brings what the VIP table lists for it, and the document's totals are those of both tracks: the
/// currency factor that pays gold and diamonds, the card, stamina and hero task bonuses.
void takeVipLevelBonuses(Call& call) {
    constexpr const char* kTracks[] = {"collection", "payments"};
    constexpr const char* kBonuses[] = {"card_bonus", "currency_bonus", "stamina_regen_bonus", "hero_task_bonus"};
    Json totals = {{"card_bonus", 0.0}, {"currency_bonus", 0.0}, {"stamina_regen_bonus", 0.0}, {"hero_task_bonus", 0}};
    for (const char* track : kTracks) {
        const std::int64_t level = call.number(std::string("vip_status.") + track);
        const Json& table = call.data("vip_status.json", std::string("objects.") + track);
        for (const char* bonus : kBonuses) {
            // Each list starts with level 0.
            const Json& values = valueAt(table, bonus);
            const bool listed = values.is_array() && level >= 0 && static_cast<std::size_t>(level) < values.size();
            const Json value = listed ? values.at(static_cast<std::size_t>(level)) : Json(0);
            call.set(std::string("vip_status.bonus_data.") + track + "." + bonus, value);
            if (totals[bonus].is_number_integer())
                totals[bonus] = totals[bonus].get<std::int64_t>() + value.get<std::int64_t>();
            else
                totals[bonus] = totals[bonus].get<double>() + value.get<double>();
        }
    }
    call.set("vip_status.card_bonus", totals["card_bonus"]);
    call.set("vip_status.currency_coef", 1 + totals["currency_bonus"].get<double>());
    call.set("vip_status.stamina_regen_bonus", totals["stamina_regen_bonus"]);
    call.set("vip_status.hero_task_bonus", totals["hero_task_bonus"]);
}

/// The collection track's level follows the crew's power, as the VIP table's requirements for it say; like the payment
/// track's, it never falls.
void followCollectionTrack(Call& call, const Json&) {
    std::int64_t level = 0;
    for (const Json& requirements : call.data("vip_status.json", "objects.collection.level_reqs")) {
        if (!unmetRequirement(call, requirements).empty())
            break;
        ++level;
    }
    if (level > call.number("vip_status.collection")) {
        call.set("vip_status.collection", level);
        takeVipLevelBonuses(call);
    }
}

void countPremium(Call& call, const Json& rewards) {
    std::int64_t premium = 0;
    for (const Json& entry : rewards) {
        if (entry.at(0) == "premium")
            premium += entry.at(1).get<std::int64_t>();
    }
    if (premium == 0)
        return;
    const std::int64_t total = call.number("counters.prem_all_time") + premium;
    call.set("counters.prem_all_time", total);
    // The payment track's level follows the premium bought over all time.
    const Json& levels = call.data("vip_status.json", "objects.payments.level_reqs");
    std::int64_t level = 0;
    for (const Json& requirements : levels) {
        const Json& first = requirements.at(0);
        if (total < first.at(first.size() - 1).get<std::int64_t>())
            break;
        ++level;
    }
    if (level != call.number("vip_status.payments")) {
        call.set("vip_status.payments", level);
        takeVipLevelBonuses(call);
    }
}

void grantPaid(Call& call, const Json& rewards) {
    grant(call, rewards);
    countPremium(call, rewards);
}

void deliverSubscription(Call& call, const std::string& subscriptionId, const std::string& product) {
    const Json& subscription = call.data("subscriptions.json", "objects." + subscriptionId);
    require(subscription.is_object(), "unknown_subscription");
    std::string optionId;
    for (const auto& [option, entry] : valueAt(subscription, "options").items()) {
        if (textAt(entry, "product_id") == product)
            optionId = option;
    }
    require(!optionId.empty(), "unknown_option");
    const std::string path = "subscriptions.active." + subscriptionId;
    const std::int64_t period = numberAt(subscription, "period") * kDay;
    // The days that the option held so far has earned are its own, and so is what waits of them: another option, or
    // the same bought again, takes nothing of it away.
    call.signal(std::string(signals::kCheck) + "subscriptions");
    const Json waiting = call.get(path + ".rewards");
    const std::int64_t end = std::max(call.now(), call.number(path + ".expired_at")) + period;
    call.set(path, {{"option", optionId},
                    {"status", "active"},
                    {"rewards", waiting.is_array() ? waiting : Json::array()},
                    {"last_accure", call.now()},
                    {"expired_at", end}});
    grantPaid(call, valueAt(subscription, "options." + optionId + ".rewards"));
    if (call.has("subscriptions.offers.show." + subscriptionId))
        call.remove("subscriptions.offers.show." + subscriptionId); // nothing left to advertise
    call.event("subscriptions_update");                             // an open shop shows the new state of its cards
}

/// Puts a gem or a skill book into the hero's first free slot of its kind; false for another item or no free slot.
bool equipOffered(Call& call, const std::string& heroId, const std::string& inventoryId) {
    const std::vector<std::string> idAndTier = split(inventoryId, ':');
    const std::string& item = idAndTier.front();
    const std::string kind = textAt(call.data("gear.json", "items." + item), "type");
    const std::string list = kind == "gear_gem" ? "gems" : kind == "gear_skillbook" ? "skillbooks" : "";
    if (list.empty() || idAndTier.size() != 2)
        return false;
    const std::string path = heroPath(heroId) + '.' + list;
    Json slots = call.get(path);
    for (Json& slot : slots) {
        if (textAt(slot, "item_id").empty()) {
            slot = {{"item_id", item}, {"tier", parseInteger(idAndTier.back()).value_or(0)}, {"equipped", 1}};
            call.set(path, slots);
            updateCollectionWeight(call);
            return true;
        }
    }
    return false;
}

/// A power-up raises its hero at once: the gems and skill books it gives go into the hero's free slots.
void grantPowerUp(Call& call, const Json& rewards) {
    std::string heroId;
    for (const Json& entry : rewards) {
        if (entry.at(0) == "level_up")
            heroId = entry.at(1);
    }
    Json rest = Json::array();
    for (const Json& entry : rewards) {
        const bool equipped = !heroId.empty() && entry.at(0) == "inventory" && equipOffered(call, heroId, entry.at(1));
        if (!equipped)
            rest.push_back(entry);
    }
    grantPaid(call, rest);
}

void deliverOffer(Call& call, const Json& item) {
    const std::string id = textAt(item, "item_id");
    const std::string base = offerPath(call, id);
    if (base.empty() && call.signal(kForeignOfferPaid, item))
        return;
    require(!base.empty(), "offer_not_found");
    const Json offer = call.get(base);
    const std::string option = textAt(item, "option");
    if (option.empty() && base.starts_with("offers.power_up.")) {
        grantPowerUp(call, valueAt(offer, "rewards"));
        call.set(base + ".is_buyed", true);
        return;
    }
    if (option.empty()) {
        grantPaid(call, valueAt(offer, "rewards"));
        call.set(base + ".is_buyed", true);
        return;
    }
    grantPaid(call, valueAt(offer, "options." + option + ".rewards"));
    call.set(base + ".options." + option + ".is_buyed", 1);
}

void deliverPack(Call& call, const std::string& id) {
    const Json& pack = packOf(call, id);
    require(pack.is_object(), "unknown_pack");
    if (textAt(pack, "client.category") == "battle_pass") {
        const std::int64_t days = numberAt(call.data("battle_pass.json"), "vip.duration_in_days");
        call.set("battle_pass.vip", {{"on", 1}, {"started_at", call.now()}, {"expire_at", call.now() + days * kDay}});
    }
    grantPaid(call, valueAt(pack, "items"));
    markOneTime(call, pack, id);
}

/// The goods of the sale that the check shows, and of any other that is still owed.
void deliverPaidGoods(Call& call, const Json&) {
    if (call.arg("transaction").is_string())
        recordSale(call);
    const Json paid = std::exchange(call.notes()["payments"]["paid"], Json::array());
    for (const Json& item : paid) {
        const std::string type = textAt(item, "item_type");
        if (type == "offer")
            deliverOffer(call, item);
        else if (type == "subscribe")
            deliverSubscription(call, textAt(item, "item_id"), textAt(item, "product"));
        else
            deliverPack(call, textAt(item, "item_id"));
    }
}

// Subscriptions and daily rewards

void claimSubscription(Call& call) {
    const std::string path = "subscriptions.active." + call.idArg("ident");
    const Json rewards = call.get(path + ".rewards");
    require(rewards.is_array() && !rewards.empty(), "nothing_to_claim");
    grant(call, rewards);
    call.set(path + ".rewards", Json::array());
}

/// A subscription that has run out is advertised again, with the better option.
void advertiseSubscription(Call& call, const Json& expired) {
    const std::string id = textAt(expired, "id");
    const Json& options = call.data("subscriptions.json", "objects." + id + ".options");
    if (!options.is_object() || options.empty())
        return;
    const std::string best = std::prev(options.end()).key();
    call.set("subscriptions.offers.show." + id, {{"type", "promo"}, {"option", best}});
}

void buyDailyReward(Call& call) {
    const std::string id = call.idArg("value");
    const Json& reward = call.data("daily_rewards.json", "objects." + id);
    require(reward.is_object(), "unknown_daily_reward");
    const std::string path = "daily_rewards." + id;
    require(!call.get(path + ".active").get<bool>(), "running_already");
    pay(call, valueAt(reward, "price"));
    call.set(path, {{"active", true}, {"started_at", call.now()}, {"duration", numberAt(reward, "duration") * kDay}});
    // Each day of a running package finishes its quest once; the first is today.
    call.set("quests.current." + textAt(reward, "quest"), {{"status", 3}, {"nodes", Json::object()}});
    call.notes()["daily_rewards_given"][id] = call.now() / kDay;
}

/// Every package of the catalogue is the player's to start, from the first game on.
void offerDailyRewards(Call& call) {
    for (const auto& [id, reward] : valueAt(call.data("daily_rewards.json"), "objects").items()) {
        if (!call.has("daily_rewards." + id))
            call.set("daily_rewards." + id, {{"active", false}, {"started_at", 0}, {"duration", 0}});
    }
}

/// Each new day of a running package finishes its quest again; a package whose days are over stops.
void renewDailyRewards(Call& call, const Json&) {
    offerDailyRewards(call);
    const Json packages = call.get("daily_rewards");
    for (const auto& [id, package] : packages.items()) {
        if (!package.value("active", false))
            continue;
        const std::string path = "daily_rewards." + id;
        if (call.now() >= numberAt(package, "started_at") + numberAt(package, "duration")) {
            call.set(path + ".active", false);
            continue;
        }
        const std::string quest = textAt(call.data("daily_rewards.json", "objects." + id), "quest");
        const std::int64_t today = call.now() / kDay;
        Json& given = call.notes()["daily_rewards_given"][id];
        if (quest.empty())
            continue;
        if (call.has("quests.current." + quest)) {
            given = given.is_number() ? given : Json(today); // today's is waiting already
            continue;
        }
        if (given.is_number() && given.get<std::int64_t>() >= today)
            continue;
        given = today;
        call.set("quests.current." + quest, {{"status", 3}, {"nodes", Json::object()}});
    }
}

// The battle pass

const Json& goalOf(const Call& call, const std::string& id, Json& holder) {
    holder = call.get("battle_pass.goals." + id);
    require(holder.is_object(), "unknown_goal");
    return holder;
}

void claimGoal(Call& call) {
    const std::string id = call.idArg("goal_id");
    Json holder;
    const Json& goal = goalOf(call, id, holder);
    require(numberAt(goal, "counter") >= numberAt(goal, "value"), "goal_not_done");
    require(numberAt(goal, "is_claimed") == 0, "claimed_already");
    const bool golden = call.number("battle_pass.vip.on") == 1;
    const Json& rewards = valueAt(goal, golden ? "vip_rewards" : "rewards");
    for (const Json& entry : rewards) {
        if (entry.at(0) == "battle_pass_points")
            call.add("battle_pass.points", entry.at(1).get<std::int64_t>());
        else
            grant(call, Json::array({entry}));
    }
    call.set("battle_pass.goals." + id + ".is_claimed", 1);
}

void rerollGoal(Call& call) {
    const std::string id = call.idArg("goal_id");
    Json holder;
    const Json& goal = goalOf(call, id, holder);
    require(numberAt(goal, "counter") < numberAt(goal, "value"), "goal_done");
    pay(call, valueAt(goal, "reroll_price"));
    // A fresh goal of the same kind asks for a fifth more, from nothing.
    const std::int64_t value = numberAt(goal, "value");
    call.set("battle_pass.goals." + id + ".counter", 0);
    call.set("battle_pass.goals." + id + ".value", value + value / 5);
}

void claimPass(Call& call) {
    require(call.number("battle_pass.is_claimed") == 0, "claimed_already");
    const Json& catalogue = call.data("battle_pass.json");
    require(call.number("battle_pass.points") >= numberAt(catalogue, "points_goal"), "pass_not_done");
    grant(call, valueAt(catalogue, "rewards.base"));
    const bool golden = call.number("battle_pass.vip.on") == 1;
    if (golden)
        grant(call, valueAt(catalogue, "rewards.vip"));
    call.set("battle_pass.is_claimed", golden ? 2 : 1);
}

} // namespace

void addStoreRules(Rules& rules) {
    rules.command("booster_buy", buyBooster);
    rules.command("pack_buy", buyPack);
    rules.command("clan_store_buy", buyClanGood);
    rules.command("offer_request", requestOffer);
    rules.command("offer_disable", disableOffer);
    rules.command("subscription_claim", claimSubscription);
    rules.command("daily_reward_buy", buyDailyReward);
    rules.command("battle_pass_claim_goal", claimGoal);
    rules.command("battle_pass_reroll_goal", rerollGoal);
    rules.command("battle_pass_claim_reward", claimPass);
    rules.web("/social/payment/request", "AUTH", announcePayment);
    rules.on("payment_check", deliverPaidGoods);
    rules.on("offer_moved", schedulePackOffer);
    rules.on("offer_pack_start", startPackOffer);
    rules.on("reward/level_up", giveLevelUp);
    rules.on("reward/enhancement", raiseHero);
    rules.on("reward/gear_level", raiseHero);
    rules.on("reward/temporary", grantTemporary);
    rules.on("subscription_expired", advertiseSubscription);
    rules.on(signals::kGameStart, renewDailyRewards);
    rules.on(signals::kCallDone, followCollectionTrack);
}

} // namespace tw::standin
