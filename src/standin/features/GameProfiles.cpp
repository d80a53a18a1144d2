// The detailed profiles that the profile window shows, and the player's changes of name and avatar.

#include "standin/features/Clans.h"
#include "standin/features/Rewards.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

#include <algorithm>

namespace tw::standin {
namespace {

constexpr std::size_t kLongestName = 20;

/// The shares of a pie, from the battles that each part stands for; all zero when none was fought.
Json pie(const std::vector<std::pair<std::string, Json>>& parts) {
    double total = 0;
    for (const auto& [name, info] : parts)
        total += info.value("win", 0) + info.value("lose", 0) + info.value("battles", 0);
    Json shares = Json::object();
    for (const auto& [name, info] : parts) {
        const double battles = info.value("win", 0) + info.value("lose", 0) + info.value("battles", 0);
        shares[name] = {{"value", total > 0 ? battles / total : 0.0}, {"info", info}};
    }
    return shares;
}

Json winsAndLosses(std::int64_t win, std::int64_t lose) {
    return {{"win", win}, {"lose", lose}};
}

/// Statistics that grow with the level, so that each invented rival has a believable record of its own.
Json statistics(std::int64_t level, std::int64_t power, std::int64_t heroes, std::int64_t seed) {
    const std::int64_t pveWins = level * 9 + seed % 7;
    const std::int64_t tourWins = level * 2 + seed % 5;
    const std::int64_t buildingWins = level + seed % 3;
    const std::int64_t shipWins = level / 2;
    Json general = {
        {"pie", pie({{"pve", winsAndLosses(pveWins, level)},
                     {"tour", winsAndLosses(tourWins, level / 2)},
                     {"pvp_building", winsAndLosses(buildingWins, level / 3)},
                     {"pvp_ship", winsAndLosses(shipWins, level / 4)}})},
        {"heroes", {{"collected", {{"value", heroes}, {"total", 18}}}, {"power", power}}},
        {"activity", {{"hero_task_completed", level * 3}, {"achievements", {{"value", level / 2}, {"total", 60}}}}}};
    Json encounters = {{"main", pveWins}, {"extra", level}, {"hard_mode", level / 3}};
    Json special = {{"weekly", level / 4}, {"treasure_hunt", level / 5}};
    Json pve = {
        {"pie",
         {{"encounters", {{"value", 0.8}, {"info", encounters}}}, {"special", {{"value", 0.2}, {"info", special}}}}},
        {"main_progress",
         {{"value", std::min<double>(1.0, level / 30.0)},
          {"regions", Json::array({{{"id", "reef"}, {"value", 1.0}},
                                   {{"id", "isles"}, {"value", std::min<double>(1.0, level / 20.0)}},
                                   {{"id", "deep"}, {"value", std::min<double>(1.0, level / 60.0)}}})}}}};
    Json pvp = {
        {"pie",
         {{"pvp_building", {{"value", 0.3}, {"info", {{"taken", buildingWins}, {"claimed", level / 2}}}}},
          {"tour", {{"value", 0.4}, {"info", {{"tour_finish_place_1", level / 6}, {"tour_finish_place_2", 2}}}}},
          {"pvp_ship", {{"value", 0.2}, {"info", {{"pvp_ship_destroyed_tier_1", shipWins}}}}},
          {"clan_wars", {{"value", 0.1}, {"info", {{"clan_war_attacks", level / 3}}}}}}},
        {"pvp_building", {{"total_owned_time", level * 3600}, {"holding", {{"value", 1}, {"total", 4}}}}},
        {"tour", {{"successful_attacks", tourWins}, {"successful_defends", level}}}};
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
    Json clan = info["clan"];
    const Json details = clanInfo(call, textAt(clan, "id"));
    for (const char* key : {"region", "league", "avatar"}) {
        if (details.contains(key))
            clan[key] = details[key];
    }
    return clan;
}

/// What a member did for the clan; only a member has it.
Json clanStatistics(std::int64_t level) {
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

Json rivalProfile(const Call& call, const std::string& userId) {
    const Json info = userInfo(call, userId);
    if (info.is_null())
        return nullptr;
    const std::int64_t level = info.value("level", 1);
    Json profile = statistics(level, info.value("power", 0), static_cast<std::int64_t>(rivalTeam(call, userId).size()),
                              std::stoll(userId));
    profile.update({{"id", std::stoll(userId)},
                    {"name", info.value("name", "")},
                    {"avatar", info.value("avatar", "")},
                    {"level", level},
                    {"rating", info.value("rating", 0)},
                    {"locked", info.value("locked", false)},
                    {"private_chat", {{"available", true}, {"reason", ""}}}});
    if (info.contains("clan")) {
        profile["clan"] = clanOf(call, info);
        profile["clan_info"] = clanStatistics(level);
    }
    return profile;
}

Json ownProfile(const Call& call) {
    const std::string profile = "game_profile." + call.userId();
    const Json heroes = call.get("heroes.by_id");
    const std::int64_t owned = heroes.is_object() ? static_cast<std::int64_t>(heroes.size()) : 0;
    Json own = statistics(call.number("level", 1), call.number("heroes.total_hero_weight"), owned, 0);
    own.update({{"id", std::stoll(call.userId())},
                {"name", call.text(profile + ".name")},
                {"avatar", call.text(profile + ".avatar")},
                {"level", call.number("level", 1)},
                {"rating", call.number(profile + ".rating")},
                {"locked", call.get(profile + ".locked") == true}});
    if (const Json clan = userInfo(call, call.userId()); clan.contains("clan")) {
        own["clan"] = clanOf(call, clan);
        own["clan_info"] = clanStatistics(call.number("level", 1));
    }
    return own;
}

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
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    require(!name.empty(), "name_empty");
    require(name.size() <= kLongestName, "name_too_long");
    const std::string profile = "game_profile." + call.userId();
    require(name != call.text(profile + ".name"), "name_same");
    const std::int64_t renames = call.number("counters.user_change_name");
    if (renames >= call.data("settings.json").value("user_nickname_change_free_limit", 0))
        pay(call, call.data("settings.json", "user_nickname_change_price"));
    call.set("counters.user_change_name", renames + 1);
    call.set(profile + ".name", name);
}

void changeAvatar(Call& call) {
    const std::string avatar = call.idArg("avatar");
    require(call.has("avatar.available." + avatar), "avatar_not_available");
    call.set("game_profile." + call.userId() + ".avatar", avatar);
}

} // namespace

void addGameProfileRules(Rules& rules) {
    rules.command("get_game_profile", getGameProfile, Service::UserInfo);
    rules.command("user_change_name", changeName);
    rules.command("user_change_avatar", changeAvatar);
}

} // namespace tw::standin
