// Clans' public data, the league and the ladders.
#include "standin/features/Clans.h"

#include "standin/features/ClanWars.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

#include <algorithm>

namespace tw::standin {
namespace {

const std::string kClans = "clans.json";
// The value is sent as "division" in the meta and is also the key under "=divisions", so the two
// agree.
const std::string kDivision = "1";
constexpr std::int64_t kDaySeconds = 24 * 3600;
constexpr std::int64_t kSeasonSeconds = 7 * kDaySeconds;
// An exclusive bound: the remainder taken by dailyGain leaves 0 to 399.
constexpr std::int64_t kMostDailyGain = 400;

// The player's own clan is read from the document and other clans through storedClan. The result
// is a copy because storedClan returns a temporary, and a reference into it would dangle.
Json membersOf(const Call& call, const std::string& clanId) {
    return clanId == call.text("clan.id") ? call.get("clan.members") : valueAt(storedClan(call, clanId), "members");
}

// The player's power is the live hero weight in the document; for anyone else it is the fixed
// figure in rivals.json.
std::int64_t powerOf(const Call& call, const std::string& userId) {
    return userId == call.userId() ? call.number("heroes.total_hero_weight")
                                   : numberAt(call.serverData("rivals.json", userId), "info.power");
}

// Highest score first. The score is computed anew for both sides of every comparison, so it must
// give the same value for an id throughout the sort.
template <class Score>
std::vector<std::string> bestFirst(std::vector<std::string> ids, Score score) {
    // A stable sort keeps ids of equal score in the order they came in, so a ladder does not
    // shuffle ties between calls.
    std::stable_sort(ids.begin(), ids.end(), [&](const auto& a, const auto& b) { return score(a) > score(b); });
    return ids;
}

/// Invented, and the same all day.
std::int64_t dailyGain(const Call& call, const std::string& id) {
    // The whole day number is the seed, so the gain changes when the day number does and needs no
    // storage. On day 20000 the id "7" (character code 55) gives (20000 * 131 + 55 * 37) % 400 =
    // 35, and 166 the day after.
    std::int64_t mixed = call.now() / kDaySeconds;
    for (const char digit : id)
        mixed = (mixed * 131 + digit * 37) % kMostDailyGain;
    return mixed;
}

// Callers pass ids already sorted by rating or score, and equal gains keep that order.
Json dailyLadder(const Call& call, const std::vector<std::string>& ids) {
    Json places = Json::array();
    for (const std::string& id : bestFirst(ids, [&](const std::string& each) { return dailyGain(call, each); }))
        places.push_back({{"id", id}, {"power_delta", dailyGain(call, id)}});
    return places;
}

// The player is added to the rivals before sorting, so the ladder ranks them by the same "rating"
// field.
std::vector<std::string> userIds(const Call& call) {
    std::vector<std::string> ids = rivalIds(call);
    ids.push_back(call.userId());
    return bestFirst(ids, [&](const std::string& id) { return numberAt(userInfo(call, id), "rating"); });
}

void userLadder(Call& call) {
    call.member("ladders", {{"user_ladder", userIds(call)}});
}

void clanLadder(Call& call) {
    call.member("ladders", {{"clan_ladder", clanIds(call)}});
}

void userDailyLadder(Call& call) {
    call.member("ladders", {{"user_daily_ladder", dailyLadder(call, userIds(call))},
                            {"my_daily_delta", dailyGain(call, call.userId())}});
}

void clanDailyLadder(Call& call) {
    const std::string own = call.text("clan.id");
    // A player without a clan gets 0. For an empty id the loop in dailyGain would not run, and the
    // bare day number would come back as the gain.
    call.member("ladders", {{"clan_daily_ladder", dailyLadder(call, clanIds(call))},
                            {"my_clan_daily_delta", own.empty() ? 0 : dailyGain(call, own)}});
}

/// A clan's crew replaces the one that the client holds, which would otherwise keep those who left.
Json requestedClans(const Call& call) {
    Json clans = Json::object();
    for (const std::string& id : call.idsArg("clan_ids")) {
        // An unknown id is left out of the answer instead of failing the request, so fewer clans
        // may come back than were asked for.
        if (Json info = clanInfo(call, id); !info.is_null()) {
            // The crew is copied under the "=" key before the plain key is erased; the other order
            // would lose it.
            info["=members"] = info["members"];
            info.erase("members");
            clans[id] = std::move(info);
        }
    }
    return clans;
}

Json divisionEntry(const Call& call, const std::string& clanId, std::size_t position) {
    const Json info = clanInfo(call, clanId);
    // At least 1, because the averages below divide by it; an empty clan is therefore shown with
    // one user. The averages drop the fraction: power 1000 over 3 members gives 333.
    const std::int64_t size = std::max<std::int64_t>(1, numberAt(info, "size"));
    // std::stoi throws on text that does not start with a number, so the ids of league clans must
    // be numeric.
    return {{"id", std::stoi(clanId)},
            {"position", position},
            {"user_count", size},
            {"sum_power", numberAt(info, "power")},
            {"avg_power", numberAt(info, "power") / size},
            {"sum_rating", numberAt(info, "score")},
            {"avg_rating", numberAt(info, "score") / size},
            {"war", divisionWarOf(call, clanId)}};
}

/// What a clan has done together, invented from its id and its score.
Json inventedActivities(const std::string& clanId, std::int64_t score) {
    // Unlike std::stoi, std::atoi yields 0 for text without a number, so such an id still gets
    // activities.
    const std::int64_t seed = std::atoi(clanId.c_str());
    // With id "7" and score 2800 the counts are quests 7 + 2 = 9, bosses 4 + 1 = 5 and wars 3 + 3
    // = 6. Their sum is 20, so the shares are 0.45, 0.25 and 0.3.
    const std::int64_t quests = score / 400 + seed % 5;
    const std::int64_t bosses = score / 700 + seed % 3;
    const std::int64_t wars = score / 900 + seed % 4;
    // A double, so that the shares below keep their fractions; integer division would make them 0
    // or 1. The minimum of 1 avoids dividing zero by zero when the three counts are all 0, as for
    // id "60" with score 0.
    const double all = std::max<std::int64_t>(1, quests + bosses + wars);
    return {{"pie",
             {{"quest", {{"value", quests / all}, {"info", {{"complete", quests}, {"failed", seed % 4}}}}},
              {"boss", {{"value", bosses / all}, {"info", {{"started", bosses + 1}, {"complete", bosses}}}}},
              {"war",
               {{"value", wars / all},
                {"info",
                 {{"attacks", wars}, {"attacks_win", wars / 2}, {"defends", seed % 6}, {"defends_win", seed % 3}}}}}}}};
}

/// In no order, and without the player's own clan unless another lists it.
std::vector<std::string> everyClanId(const Call& call) {
    std::vector<std::string> ids;
    for (const auto& [id, clan] : call.serverData(kClans).items())
        ids.push_back(id);
    for (const std::string& id : fleetClanIds())
        ids.push_back(id);
    const Json& notes = call.notes();
    if (notes.contains("clans")) {
        for (const auto& [id, clan] : notes["clans"].items()) {
            // A noted clan may be a changed copy of one from the file or the fleet, so its id is
            // added only if it is not yet listed.
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
    }
    return ids;
}

constexpr std::size_t kPageSize = 50;

std::string lowered(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which bytes outside ASCII can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The wanted text may stand anywhere in the name, in either case: "sea" finds "Black Sea". An
// empty text matches every name.
bool nameMatches(const Json& info, const std::string& wanted) {
    return wanted.empty() || lowered(textAt(info, "name")).find(lowered(wanted)) != std::string::npos;
}

/// The request's own "name" is the command's: a name filter is only ever among the arguments.
std::string optionalText(const Call& call, std::string_view key) {
    const Json& value = key == "name" ? valueAt(call.arg("args"), key) : call.arg(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A missing or non-numeric argument counts as 0, which as a lower bound lets through any value
// that is not negative.
std::int64_t optionalNumber(const Call& call, std::string_view key) {
    const Json& value = call.arg(key);
    return value.is_number() ? value.get<std::int64_t>() : 0;
}

// Pages count from 1, and lower numbers are read as 1. Of 120 ids, page 3 holds indexes 100 to 119
// and page 4 is an empty array.
Json pageOf(const std::vector<std::string>& ids, std::int64_t page) {
    Json result = Json::array();
    const std::size_t first = static_cast<std::size_t>(std::max<std::int64_t>(page, 1) - 1) * kPageSize;
    for (std::size_t index = first; index < ids.size() && index < first + kPageSize; ++index)
        result.push_back(ids[index]);
    return result;
}

// The size limit is strict, since a place must be free for the player, while the rating and power
// minimums may be met exactly.
bool mayJoin(const Call& call, const Json& info) {
    return textAt(info, "type") == "tpublic" &&
           numberAt(info, "size") < numberAt(call.data(kClans, "settings"), "size") &&
           call.number("rating.player") >= numberAt(info, "min_rating") &&
           call.number("heroes.total_hero_weight") >= numberAt(info, "min_power");
}

void searchClans(Call& call) {
    const std::string region = optionalText(call, "region");
    const std::string name = optionalText(call, "clan_name");
    const bool onlyJoinable = optionalNumber(call, "available") == 1;
    std::vector<std::string> found;
    // The ids come best score first and the filters keep that order. The page is cut after
    // filtering, so it counts matches and not clans looked at.
    for (const std::string& id : searchableClanIds(call)) {
        const Json info = clanInfo(call, id);
        if (numberAt(info, "score") >= optionalNumber(call, "rating") &&
            numberAt(info, "size") >= optionalNumber(call, "size") &&
            (region.empty() || textAt(info, "region") == region) && nameMatches(info, name) &&
            (!onlyJoinable || mayJoin(call, info)))
            found.push_back(id);
    }
    call.member("clan_search", {{"result", pageOf(found, call.numberArg("page"))}});
}

void searchUsers(Call& call) {
    const std::string name = optionalText(call, "name");
    const bool withoutClan = optionalNumber(call, "is_not_clan_member") == 1;
    // Rivals come first, then the sailors without a clan; the result is not sorted by rating.
    std::vector<std::string> ids = rivalIds(call);
    const std::vector<std::string> sailors = sailorIds();
    ids.insert(ids.end(), sailors.begin(), sailors.end());
    std::vector<std::string> found;
    for (const std::string& id : ids) {
        const Json info = userInfo(call, id);
        if (numberAt(info, "rating") >= optionalNumber(call, "rating") &&
            numberAt(info, "power") >= optionalNumber(call, "power") && nameMatches(info, name) &&
            (!withoutClan || clanOfUser(call, id).empty()))
            found.push_back(id);
    }
    call.member("users_info_search", {{"result", pageOf(found, call.numberArg("page"))}});
}

} // namespace

std::vector<std::string> clanIds(const Call& call) {
    const Json& invented = call.serverData(kClans);
    std::vector<std::string> ids;
    for (const auto& [id, clan] : invented.items())
        ids.push_back(id);
    // The own clan is added only when the file lacks it, so it appears once. Its score still comes
    // from the document, through clanInfo.
    if (const std::string own = call.text("clan.id"); !own.empty() && !invented.contains(own))
        ids.push_back(own);
    return bestFirst(ids, [&](const std::string& id) { return numberAt(clanInfo(call, id), "score"); });
}

std::vector<std::string> searchableClanIds(const Call& call) {
    std::vector<std::pair<std::int64_t, std::string>> scored;
    std::vector<std::string> ids = everyClanId(call);
    if (const std::string own = call.text("clan.id");
        !own.empty() && std::find(ids.begin(), ids.end(), own) == ids.end())
        ids.push_back(own);
    // Scores are computed once per clan before sorting, because clanInfo builds the whole record
    // and adds up the members' power, too much work to repeat in every comparison.
    for (const std::string& id : ids)
        scored.emplace_back(numberAt(clanInfo(call, id), "score"), id);
    // Comparing the score alone leaves clans of equal score in the order in which they were
    // gathered.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    ids.clear();
    for (auto& [score, id] : scored)
        ids.push_back(std::move(id));
    return ids;
}

Json storedClan(const Call& call, const std::string& clanId) {
    const Json& notes = call.notes();
    // The notes come first, so a clan kept by storeClan hides its entry in the file or the fleet.
    if (notes.contains("clans") && notes["clans"].contains(clanId))
        return notes["clans"][clanId];
    if (const Json& invented = call.serverData(kClans, clanId); invented.is_object())
        return invented;
    return fleetClan(clanId);
}

// The whole record is replaced, so the clan passed in must be complete, with its public data and
// "members".
void storeClan(Call& call, const std::string& clanId, const Json& clan) {
    call.notes()["clans"][clanId] = clan;
}

Json clanInfo(const Call& call, const std::string& clanId) {
    // The document holds the own clan's info and members apart; a stored clan has both in one
    // record. Either way membersOf finds the crew.
    Json info = clanId == call.text("clan.id") ? call.get("clan.info") : storedClan(call, clanId);
    // An unknown id has to leave here, since the update below would turn null into an object and
    // the clan would seem to exist.
    if (!info.is_object())
        return nullptr;

    const Json members = membersOf(call, clanId);
    std::int64_t power = 0;
    for (const auto& [userId, member] : members.items())
        power += powerOf(call, userId);
    // Size and power are derived from the current crew on every call and overwrite stored values,
    // so they cannot go stale. The score is taken as stored.
    info.update({{"id", clanId}, {"members", members}, {"size", members.size()}, {"power", power}});
    if (!info.contains("activities"))
        info["activities"] = inventedActivities(clanId, numberAt(info, "score"));
    return info;
}

std::string clanOfUser(const Call& call, const std::string& userId) {
    // The document is asked first, because it alone holds the current crew of the player's own
    // clan.
    if (call.has("clan.members." + userId))
        return call.text("clan.id");
    for (const std::string& id : everyClanId(call)) {
        // The own clan was settled above, so it is skipped here. Otherwise the first clan listing
        // the user wins.
        if (id != call.text("clan.id") && membersOf(call, id).contains(userId))
            return id;
    }
    return {};
}

void pushDivisionInfo(Call& call) {
    // The league's name is taken from the player's own clan, which is why the game_start handler
    // below checks that there is one.
    const std::string league = call.text("clan.info.league");
    Json division = {{"league", league}, {"order", Json::array()}, {"clans", Json::object()}};
    for (const std::string& id : clanIds(call)) {
        // The id is appended before the entry is built, so the size of "order" is the clan's
        // position, counted from 1.
        division["order"].push_back(std::stoi(id));
        division["clans"][id] = divisionEntry(call, id, division["order"].size());
    }

    // Seasons are whole weeks counted from the clock's zero, so id, start and end follow from the
    // time alone. Season 2900 runs from 1753920000 to 1754524800.
    const std::int64_t season = call.now() / kSeasonSeconds;
    call.push("clan_division_info");
    call.member("meta", {{"league", league},
                         {"division", kDivision},
                         {"current_max_league", league},
                         {"current_max_league_count", division["order"].size()},
                         {"leagues", {{league, 1}}},
                         {"season",
                          {{"id", season},
                           {"status", "run"},
                           {"started_at", season * kSeasonSeconds},
                           {"ended_at", (season + 1) * kSeasonSeconds}}}});
    call.member("=divisions", {{kDivision, division}});
}

void addClansRules(Rules& rules) {
    rules.command("user_ladder", userLadder, Service::UserInfo);
    rules.command("clan_ladder", clanLadder, Service::UserInfo);
    rules.command("user_daily_ladder", userDailyLadder, Service::UserInfo);
    rules.command("clan_daily_ladder", clanDailyLadder, Service::UserInfo);
    // This command and "clan_get_profile" answer with the same data and differ in the member that
    // carries it.
    rules.command(
        "get_clan_data", [](Call& call) { call.member("clan_users_info", requestedClans(call)); }, Service::UserInfo);
    rules.command(
        "clan_get_profile", [](Call& call) { call.member("clan_profile", requestedClans(call)); }, Service::UserInfo);
    rules.command("clan_search", searchClans, Service::UserInfo);
    rules.command("users_info_search", searchUsers, Service::UserInfo);
    // The handler filters by call name, so other finished calls pass through it without a push.
    rules.on(signals::kCallDone, [](Call& call, const Json&) {
        if (call.name() == "game_start" && !call.text("clan.id").empty())
            pushDivisionInfo(call);
    });
}

} // namespace tw::standin
