// The detailed profiles that the profile window shows, and the player's changes of name and avatar.

#include "standin/features/Clans.h"
#include "standin/features/Heroes.h"
#include "standin/features/Record.h"
#include "standin/features/Rewards.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

#include <algorithm>
#include <sstream>

namespace tw::standin {
namespace {

// Compared with std::string::size() after trimming, so it is a limit in bytes, and a name of
// exactly this size is accepted.
constexpr std::size_t kLongestName = 20;

/// The shares of a pie, from the battles that each part stands for; all zero when none was fought.
Json pie(const std::vector<std::pair<std::string, Json>>& parts) {
    // A part may count its battles as "win" and "lose" or as "battles"; keys it lacks add 0, so
    // both shapes work here. Other keys, such as "victory", do not affect the share. With pve at 6
    // wins and 2 losses and tour at 1 and 1, the total is 10 and the shares are 0.8 and 0.2.
    double total = 0;
    for (const auto& [name, info] : parts)
        total += info.value("win", 0) + info.value("lose", 0) + info.value("battles", 0);
    Json shares = Json::object();
    for (const auto& [name, info] : parts) {
        const double battles = info.value("win", 0) + info.value("lose", 0) + info.value("battles", 0);
        // Without the test for a zero total, the division would be 0/0 and give NaN, which JSON
        // cannot express.
        shares[name] = {{"value", total > 0 ? battles / total : 0.0}, {"info", info}};
    }
    return shares;
}

// The key names are the ones that pie() adds up, so they must change together.
Json winsAndLosses(std::int64_t win, std::int64_t lose) {
    return {{"win", win}, {"lose", lose}};
}

// One part of a weighted pie. The weight alone decides the share, while the info is passed on
// unread, so its keys can be named freely.
struct Slice {
    std::string name;
    std::int64_t weight;
    Json info;
};

/// The shares of a pie whose parts count their deeds apart from the figures that they show.
Json weightedPie(const std::vector<Slice>& slices) {
    // Summed as double, so that the later division gives a fraction and not a whole number.
    double total = 0;
    for (const Slice& slice : slices)
        total += static_cast<double>(slice.weight);
    Json shares = Json::object();
    for (const Slice& slice : slices)
        shares[slice.name] = {{"value", total > 0 ? static_cast<double>(slice.weight) / total : 0.0},
                              {"info", slice.info}};
    return shares;
}

/// Statistics that grow with the level, so that each invented rival has a believable record of its own.
Json rivalStatistics(std::int64_t level, std::int64_t power, std::int64_t heroes, std::int64_t seed) {
    // The seed is the rival's id: its remainders set apart rivals of the same level, while the
    // same rival at the same level gets the same figures on every request. Level 10 with seed 23
    // gives 92 pve wins, 23 tour wins, 12 building wins and 5 ship wins. Integer division makes
    // the smaller figures 0 at low levels.
    const std::int64_t pveWins = level * 9 + seed % 7;
    const std::int64_t tourWins = level * 2 + seed % 5;
    const std::int64_t buildingWins = level + seed % 3;
    const std::int64_t shipWins = level / 2;
    // Only this pie is computed from the invented battles; the pies of the other blocks have fixed
    // shares.
    Json general = {
        {"pie", pie({{"pve", winsAndLosses(pveWins, level)},
                     {"tour", winsAndLosses(tourWins, level / 2)},
                     {"pvp_building", winsAndLosses(buildingWins, level / 3)},
                     {"pvp_ship", winsAndLosses(shipWins, level / 4)}})},
        {"heroes", {{"collected", {{"value", heroes}, {"total", 18}}}, {"power", power}}},
        {"activity", {{"hero_task_completed", level * 3}, {"achievements", {{"value", level / 2}, {"total", 60}}}}}};
    Json encounters = {{"main", pveWins}, {"extra", level}, {"hard_mode", level / 3}};
    Json special = {{"weekly", level / 4}, {"treasure_hunt", level / 5}};
    // The shares are constants that add up to 1 and do not follow from the figures beside them.
    // Progress divides by a floating-point number and is capped at 1: level 15 gives 0.5 overall,
    // 1 for "reef", 0.75 for "isles" and 0.25 for "deep".
    Json pve = {
        {"pie",
         {{"encounters", {{"value", 0.8}, {"info", encounters}}}, {"special", {{"value", 0.2}, {"info", special}}}}},
        {"main_progress",
         {{"value", std::min<double>(1.0, level / 30.0)},
          {"regions", Json::array({{{"id", "reef"}, {"value", 1.0}},
                                   {{"id", "isles"}, {"value", std::min<double>(1.0, level / 20.0)}},
                                   {{"id", "deep"}, {"value", std::min<double>(1.0, level / 60.0)}}})}}}};
    // The four shares must keep adding up to 1 when one of them is changed. The win counts are the
    // ones used in the general pie, so the two blocks agree with each other.
    Json pvp = {
        {"pie",
         {{"pvp_building", {{"value", 0.3}, {"info", {{"taken", buildingWins}, {"claimed", level / 2}}}}},
          {"tour", {{"value", 0.4}, {"info", {{"tour_finish_place_1", level / 6}, {"tour_finish_place_2", 2}}}}},
          {"pvp_ship", {{"value", 0.2}, {"info", {{"pvp_ship_destroyed_tier_1", shipWins}}}}},
          {"clan_wars", {{"value", 0.1}, {"info", {{"clan_war_attacks", level / 3}}}}}}},
        {"pvp_building", {{"total_owned_time", level * 3600}, {"holding", {{"value", 1}, {"total", 4}}}}},
        {"tour", {{"successful_attacks", tourWins}, {"successful_defends", level}}}};
    // The weight is a quarter of the power, the same ratio that the player's own statistics use.
    // The team is always an empty list.
    Json defenders = {{"pie",
                       {{"tour", {{"value", 0.5}, {"info", {{"battles", level}, {"victory", level / 2}}}}},
                        {"ship", {{"value", 0.3}, {"info", {{"battles", level / 2}, {"victory", level / 3}}}}},
                        {"clan_wars", {{"value", 0.2}, {"info", {{"battles", level / 3}, {"victory", level / 4}}}}}}},
                      {"battles", {{"all", level * 2}, {"victory", level}}},
                      {"defenders", {{"weight", power * 0.25}, {"team", Json::array()}}}};
    return {{"general", general}, {"pve", pve}, {"pvp", pvp}, {"defenders", defenders}};
}

/// The clan block of a member's profile.
Json clanOf(const Call& call, const Json& info) {
    // The info must contain "clan", since indexing a const Json by an absent key is undefined;
    // both callers test for it first.
    Json clan = info["clan"];
    const Json details = clanInfo(call, textAt(clan, "id"));
    // Only fields that the clan's details hold are copied, so whatever the member's own info says
    // stays in place otherwise.
    for (const char* key : {"region", "league", "avatar"}) {
        if (details.contains(key))
            clan[key] = details[key];
    }
    return clan;
}

/// What an invented member did for the clan; only a member has it.
Json rivalClanStatistics(std::int64_t level) {
    // As in the rival's other blocks, the shares are constants with a sum of 1. The lifetime
    // figures grow with the level, whereas those ending in "_current" are the same for every
    // rival.
    return {
        {"pie",
         {{"event", {{"value", 0.5}, {"info", {{"complete", level / 2}, {"complete_current", 1}}}}},
          {"boss",
           {{"value", 0.3},
            {"info", {{"complete", level / 4}, {"complete_current", 0}, {"battle", level}, {"battle_current", 2}}}}},
          {"war",
           {{"value", 0.2},
            {"info", {{"wins", level / 5}, {"wins_current", 0}, {"sinks", level}, {"sinks_current", 1}}}}}}}};
}

// Combines the invented statistics with what is known of the user. An unknown user gives null,
// which getGameProfile takes as the sign to leave the id out.
Json rivalProfile(const Call& call, const std::string& userId) {
    const Json info = userInfo(call, userId);
    if (info.is_null())
        return nullptr;
    const std::int64_t level = info.value("level", 1);
    // The id serves twice, as the number sent to the client and as the seed of the statistics, so
    // it has to be numeric text.
    Json profile = rivalStatistics(level, info.value("power", 0),
                                   static_cast<std::int64_t>(rivalTeam(call, userId).size()), std::stoll(userId));
    // These keys join the four statistics blocks at the top level and share no name with them, so
    // the update overwrites nothing.
    profile.update({{"id", std::stoll(userId)},
                    {"name", info.value("name", "")},
                    {"avatar", info.value("avatar", "")},
                    {"level", level},
                    {"rating", info.value("rating", 0)},
                    {"locked", info.value("locked", false)},
                    {"private_chat", {{"available", true}, {"reason", ""}}}});
    // Both clan fields appear together or not at all.
    if (info.contains("clan")) {
        profile["clan"] = clanOf(call, info);
        profile["clan_info"] = rivalClanStatistics(level);
    }
    return profile;
}

// The player's own figures are counted, never made up: a newcomer's are zeros.

Json recordedBattles(const Call& call, const std::string& type) {
    // Reads the paths "battles.<type>.win" and "battles.<type>.lose", in the form that pie() can
    // add up.
    return winsAndLosses(recorded(call, "battles." + type + ".win"), recorded(call, "battles." + type + ".lose"));
}

std::int64_t recordedWins(const Call& call, const std::string& type) {
    return recorded(call, "battles." + type + ".win");
}

/// The value and the total of a catalogue share, such as the crew's heroes of all the heroes that can join it.
Json share(std::int64_t value, std::int64_t total) {
    return {{"value", value}, {"total", total}};
}

/// The heroes that can join a crew are those whose portrait is a hero avatar; the others only fight against it.
Json crewShare(const Call& call) {
    // Walks the whole hero list: the hero's template names a portrait, and that avatar's group
    // decides whether the hero counts. Both numbers pass the same filter, so the owned count
    // cannot exceed the total.
    const Json& avatars = call.data("avatars.json", "objects");
    std::int64_t total = 0;
    std::int64_t owned = 0;
    for (const Json& id : valueAt(call.data("heroes.json"), "list")) {
        const Json& avatar = valueAt(avatars, textAt(heroTemplate(call, id), "small_portrait"));
        if (textAt(avatar, "group") != "heroes")
            continue;
        ++total;
        owned += ownsHero(call, id) ? 1 : 0;
    }
    return share(owned, total);
}

Json achievementShare(const Call& call) {
    // This need not be an object, for instance before anything is completed; the loop then counts
    // the total and leaves the done count at 0.
    const Json completed = call.get("quests.completed");
    std::int64_t total = 0;
    std::int64_t done = 0;
    for (const std::string& id : call.dataIds("quests")) {
        // contains() looks for an object's key, so the tags have to be keyed by name; in a list
        // the tag would not be found.
        if (!valueAt(call.data("quests/" + id + ".json"), "tags").contains("achievement"))
            continue;
        ++total;
        done += completed.is_object() && completed.contains(id) ? 1 : 0;
    }
    return share(done, total);
}

/// The share of each region's encounters (not its chests or hard mode) that the player has won at least once.
Json regionProgress(const Call& call) {
    // The overall value pools the encounters and does not average the regions. With 9 of 10 won in
    // one region and 0 of 2 in another, it is 9/12 = 0.75, while the average of the regions would
    // be 0.45.
    const Json finished = call.get("missions.finished");
    Json regions = Json::array();
    std::int64_t allWon = 0;
    std::int64_t all = 0;
    for (const std::string& region : call.dataIds("regions")) {
        // A mission belongs to the region whose root mission follows the "@" at the end of its id.
        const std::string suffix = "@" + textAt(call.data("regions/" + region + ".json"), "root_mission");
        std::int64_t won = 0;
        std::int64_t count = 0;
        for (const std::string& id : call.dataIds("missions")) {
            const Json& mission = call.data("missions/" + id + ".json");
            if (!id.ends_with(suffix) || id.starts_with("hard_") || textAt(mission, "type") != "encounter")
                continue;
            ++count;
            // Finished missions are looked up by id, so winning one repeatedly still counts once.
            won += finished.is_object() && finished.contains(id) ? 1 : 0;
        }
        // A region without encounters is still listed, with the value 0.
        regions.push_back({{"id", region}, {"value", count > 0 ? static_cast<double>(won) / count : 0.0}});
        allWon += won;
        all += count;
    }
    return {{"value", all > 0 ? static_cast<double>(allWon) / all : 0.0}, {"regions", regions}};
}

std::int64_t heldSites(const Call& call) {
    const Json sites = call.get("pvp_buildings.by_id");
    std::int64_t held = 0;
    // The owner's id is stored as a number and the player's is text, so it is converted before the
    // comparison.
    for (const auto& [id, site] : sites.items())
        held += std::to_string(numberAt(site, "building_data.owner.id")) == call.userId() ? 1 : 0;
    return held;
}

// Produces the same blocks and keys as rivalStatistics, because both feed the same reply; a field
// added to one belongs in the other. Figures without a counter here, such as the owned time or the
// defences, are sent as constant zeros.
Json ownStatistics(const Call& call) {
    Json general = {
        {"pie", pie({{"pve", recordedBattles(call, "pve")},
                     {"tour", recordedBattles(call, "tour")},
                     {"pvp_building", recordedBattles(call, "pvp_building")},
                     {"pvp_ship", recordedBattles(call, "pvp_ship")}})},
        {"heroes", {{"collected", crewShare(call)}, {"power", call.number("heroes.total_hero_weight")}}},
        {"activity",
         {{"hero_task_completed", recorded(call, "hero_tasks")}, {"achievements", achievementShare(call)}}}};
    // The extra battles come from the general counters and not from the record like their
    // neighbours.
    const Json encounters = {{"main", recordedWins(call, "pve")},
                             {"extra", call.number("counters.battle_extra")},
                             {"hard_mode", recorded(call, "battles.hard_mode.win")}};
    const Json special = {{"weekly", recorded(call, "battles.weekly.win")},
                          {"treasure_hunt", recorded(call, "battles.treasure_hunt.win")}};
    // Hard mode wins are shown in the info but left out of the weight. With 6 main, 2 extra, 1
    // weekly and 1 treasure hunt win, the shares are 8/10 and 2/10.
    Json pve = {
        {"pie", weightedPie({{"encounters", numberAt(encounters, "main") + numberAt(encounters, "extra"), encounters},
                             {"special", numberAt(special, "weekly") + numberAt(special, "treasure_hunt"), special}})},
        {"main_progress", regionProgress(call)}};
    const std::int64_t sitesTaken = recordedWins(call, "pvp_building");
    const std::int64_t duelsWon = recordedWins(call, "tour");
    const std::int64_t shipsSunk = recordedWins(call, "pvp_ship");
    const std::int64_t warSinks = recorded(call, "clan.war_sinks");
    // The weights are passed explicitly because the info cannot supply them: the tour's two places
    // are zeros even when duels were won. War sinks act both as the weight and as the attack
    // count.
    Json pvp = {
        {"pie",
         weightedPie(
             {{"pvp_building", sitesTaken, {{"taken", sitesTaken}, {"claimed", recorded(call, "sites_claimed")}}},
              {"tour", duelsWon, {{"tour_finish_place_1", 0}, {"tour_finish_place_2", 0}}},
              {"pvp_ship", shipsSunk, {{"pvp_ship_destroyed_tier_1", shipsSunk}}},
              {"clan_wars", warSinks, {{"clan_war_attacks", warSinks}}}})},
        {"pvp_building",
         {{"total_owned_time", 0},
          {"holding", share(heldSites(call),
                            static_cast<std::int64_t>(valueAt(call.data("pvp_buildings.json"), "buildings").size()))}}},
        {"tour", {{"successful_attacks", duelsWon}, {"successful_defends", 0}}}};
    // With no battles in any part, pie() returns a share of 0 for each. The team is the one stored
    // by the defenders' command, or an empty list before there is one, so the field is a list from
    // the start.
    Json defenders = {{"pie", pie({{"tour", {{"battles", 0}, {"victory", 0}}},
                                   {"ship", {{"battles", 0}, {"victory", 0}}},
                                   {"clan_wars", {{"battles", 0}, {"victory", 0}}}})},
                      {"battles", {{"all", 0}, {"victory", 0}}},
                      {"defenders",
                       {{"weight", call.number("heroes.total_hero_weight") * 0.25},
                        {"team", call.has("defenders.team") ? call.get("defenders.team") : Json::array()}}}};
    return {{"general", general}, {"pve", pve}, {"pvp", pvp}, {"defenders", defenders}};
}

/// What the player did for the clan, from the same record.
Json ownClanStatistics(const Call& call) {
    // The record keeps one running count per deed, so each "_current" figure repeats the lifetime
    // one.
    const std::int64_t quests = recorded(call, "clan.quests_done");
    const std::int64_t bosses = recorded(call, "clan.bosses_done");
    const std::int64_t bossBattles =
        recorded(call, "battles.clan_event.win") + recorded(call, "battles.clan_event.lose");
    // Lost wars add to the weight though only victories are shown: 3 won and 1 lost give a weight
    // of 4 beside 3 wins.
    const std::int64_t wars = recorded(call, "clan.wars_won") + recorded(call, "clan.wars_lost");
    const std::int64_t sinks = recorded(call, "clan.war_sinks");
    const std::int64_t warsWon = recorded(call, "clan.wars_won");
    return {
        {"pie",
         weightedPie({{"event", quests, {{"complete", quests}, {"complete_current", quests}}},
                      {"boss",
                       bossBattles,
                       {{"complete", bosses},
                        {"complete_current", bosses},
                        {"battle", bossBattles},
                        {"battle_current", bossBattles}}},
                      {"war",
                       wars,
                       {{"wins", warsWon}, {"wins_current", warsWon}, {"sinks", sinks}, {"sinks_current", sinks}}}})}};
}

// The counterpart of rivalProfile, filled from the player's stored state. Unlike that one it never
// returns null.
Json ownProfile(const Call& call) {
    const std::string profile = "game_profile." + call.userId();
    Json own = ownStatistics(call);
    // Comparing "locked" with true makes the field a plain boolean: anything else stored there,
    // null included, is sent as false.
    own.update({{"id", std::stoll(call.userId())},
                {"name", call.text(profile + ".name")},
                {"avatar", call.text(profile + ".avatar")},
                {"level", call.number("level", 1)},
                // The one rating that the server keeps, which the duels move and the clans and searches read.
                {"rating", call.number("rating.player")},
                {"locked", call.get(profile + ".locked") == true}});
    // Left out entirely when the player has none, so the reply does not carry a null.
    if (call.has("tech_tree"))
        own["tech_tree"] = call.get("tech_tree");
    // The variable holds the whole user info, which is what clanOf expects. contains() also
    // answers false for a null, so that case needs no test of its own.
    if (const Json clan = userInfo(call, call.userId()); clan.contains("clan")) {
        own["clan"] = clanOf(call, clan);
        own["clan_info"] = ownClanStatistics(call);
    }
    return own;
}

// Answers with an object keyed by user id. Ids without a profile are skipped and do not fail the
// request, and a repeated id only fills the same key again.
void getGameProfile(Call& call) {
    Json profiles = Json::object();
    for (const std::string& id : call.idsArg("ids")) {
        Json profile = id == call.userId() ? ownProfile(call) : rivalProfile(call, id);
        if (!profile.is_null())
            profiles[id] = std::move(profile);
    }
    call.member("user_game_profile", profiles);
}

/// A rename is free until the counter reaches the free limit; after that it costs the price of the settings.
void changeName(Call& call) {
    std::string name = call.textArg("value");
    // A name of spaces alone is wiped here, because the search returns npos and erase then removes
    // everything. The next line copes with the empty text, as npos + 1 wraps to 0. "  Ann "
    // becomes "Ann"; spaces inside the name stay.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    require(!name.empty(), "name_empty");
    require(name.size() <= kLongestName, "name_too_long");
    const std::string profile = "game_profile." + call.userId();
    // Checked before any payment, so repeating the current name is refused without a charge.
    require(name != call.text(profile + ".name"), "name_same");
    const std::int64_t renames = call.number("counters.user_change_name");
    // The counter still holds the renames made before this one. With a limit of 1 the first rename
    // sees 0 and is free, and the second sees 1 and pays. A missing limit counts as 0, which makes
    // every rename a paid one.
    if (renames >= call.data("settings.json").value("user_nickname_change_free_limit", 0))
        pay(call, call.data("settings.json", "user_nickname_change_price"));
    // Free renames are counted too; otherwise the limit would never be reached.
    call.set("counters.user_change_name", renames + 1);
    call.set(profile + ".name", name);
}

void changeAvatar(Call& call) {
    const std::string avatar = call.idArg("avatar");
    // Ownership is the mere presence of the avatar's key under "avatar.available".
    require(call.has("avatar.available." + avatar), "avatar_not_available");
    call.set("game_profile." + call.userId() + ".avatar", avatar);
}

} // namespace

// Adds to a counter at a dotted path below "record" in the notes, creating the steps that are not
// there yet. A first "battles.pve.win" with amount 1 builds both objects and stores 1; the next
// one stores 2.
void addToRecord(Call& call, const std::string& path, std::int64_t amount) {
    Json* node = &call.notes()["record"];
    std::istringstream steps(path);
    // Indexing turns a null into an object but throws on a number. A path that holds a counter
    // therefore cannot also be the start of a longer path.
    for (std::string step; std::getline(steps, step, '.');)
        node = &(*node)[step];
    *node = (node->is_number() ? node->get<std::int64_t>() : 0) + amount;
}

// The reading side of addToRecord, with the same dotted paths. It creates nothing, so asking for a
// deed that was never counted leaves the notes as they were.
std::int64_t recorded(const Call& call, const std::string& path) {
    return numberAt(valueAt(call.notes(), "record"), path);
}

void addGameProfileRules(Rules& rules) {
    // The profile query is registered for the user info service, while the two changes use the
    // default one.
    rules.command("get_game_profile", getGameProfile, Service::UserInfo);
    rules.command("user_change_name", changeName);
    rules.command("user_change_avatar", changeAvatar);
}

} // namespace tw::standin
