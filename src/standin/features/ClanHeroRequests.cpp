// Requests for hero cards within the player's clan: the player asks, the crew gives over time, and the player gives
// to the requests of others.
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

const std::string kCatalogue = "clans.json";
const std::string kFilled = "clan_hero_request_filled";
/// The chat's clan room tells the clan.
const std::string kPosted = "clan_hero_request_posted";
constexpr std::int64_t kCardsPerRequest = 20;
/// How long the invented crew takes to fill a request.
constexpr std::int64_t kFillSeconds = 60;
/// What a member earns for each card given.
constexpr char kDonationReward[] = R"([["clan_points", 5]])";
const std::vector<std::string> kGivers{"2004", "2005", "2006"};

std::string requestPath(const std::string& id) {
    return "clan.requests." + id;
}

void askForCards(Call& call) {
    require(!call.text("clan.id").empty(), "not_in_clan");
    const std::string hero = call.idArg("hero_id");
    require(call.has("heroes.by_id." + hero) && call.text("heroes.by_id." + hero + ".status") != "open",
            "unknown_hero");
    require(call.number("clan.cooldowns.clan_hero_exp") <= call.now(), "cooldown");
    const std::int64_t id = numberAt(call.notes(), "next_request_id", 100);
    call.notes()["next_request_id"] = id + 1;
    call.set(requestPath(std::to_string(id)), {{"id", std::to_string(id)},
                                               {"type", "clan_hero_exp"},
                                               {"status", "open"},
                                               {"user_id", std::stoll(call.userId())},
                                               {"created_at", call.now()},
                                               {"data", {{"hero", hero}, {"count", 0}, {"goal", kCardsPerRequest}}}});
    call.set("clan.cooldowns.clan_hero_exp", call.now() + numberAt(call.data(kCatalogue), "cooldowns.clan_hero_exp"));
    call.later(kFillSeconds, kFilled, {{"id", std::to_string(id)}});
    call.signal(kPosted, {{"id", std::to_string(id)}, {"user_id", call.userId()}}); // last: it starts a push
}

// The crew gives all the cards, and the request moves to the completed ones.
void fillRequest(Call& call, const Json& details) {
    const std::string id = textAt(details, "id");
    const Json request = call.get(requestPath(id));
    if (!request.is_object()) {
        return;
    }
    Json info = Json::object();
    std::int64_t left = kCardsPerRequest;
    for (std::size_t place = 0; place < kGivers.size(); ++place) {
        const std::int64_t given = place + 1 == kGivers.size() ? left : left / 2;
        info[kGivers[place]] = given;
        left -= given;
    }
    const std::string hero = textAt(request, "data.hero");
    call.remove(requestPath(id));
    call.set("clan.requests_finalize." + id,
             {{"hero", hero}, {"count", kCardsPerRequest}, {"goal", kCardsPerRequest}, {"info", info}});
    call.add("heroes.by_id." + hero + ".exp", kCardsPerRequest);
}

void giveCard(Call& call) {
    require(!call.text("clan.id").empty(), "not_in_clan");
    const std::string id = call.idArg("request_id");
    const std::string path = requestPath(id);
    require(call.text(path + ".type") == "clan_hero_exp" && call.text(path + ".status") == "open", "unknown_request");
    require(std::to_string(call.number(path + ".user_id")) != call.userId(), "own_request");
    const std::string hero = call.text(path + ".data.hero");
    require(call.number("heroes.by_id." + hero + ".exp") > 0, "no_card");
    const std::int64_t given = call.number("clan.requests_hero_storage.limit.all.value");
    require(given < numberAt(call.data(kCatalogue), "hero_request.limit"), "donate_limit");

    call.add("heroes.by_id." + hero + ".exp", -1);
    // The client follows a request by its id and the count and hero of its data, so each change carries all three.
    Json data = call.get(path + ".data");
    data["count"] = numberAt(data, "count") + 1;
    data["info"][call.userId()] = numberAt(data, "info." + call.userId()) + 1;
    call.merge(path, {{"id", id}, {"data", data}});
    call.set("clan.requests_hero_storage.limit.all.value", given + 1);
    call.set("clan.requests_hero_storage.limit.requests." + id,
             call.number("clan.requests_hero_storage.limit.requests." + id) + 1);
    call.event("defenders_update");
    grant(call, Json::parse(kDonationReward));
}

} // namespace

void addClanHeroRequestsRules(Rules& rules) {
    rules.command("clan_init_hero_request", askForCards);
    rules.command("clan_donate_hero", giveCard);
    rules.on(kFilled, fillRequest);
}

} // namespace tw::standin
