// The auto-battle bot: its settings, its switch, the battles it fights now and then while it is on, and the claim of
// what each battle won. Every battle costs its heroes stamina; every battle and every problem that stops or holds up
// the bot leaves an entry in its log.

#include "standin/features/Heroes.h"
#include "standin/features/Rewards.h"
#include "standin/features/Stamina.h"
#include "standin/rules/Rules.h"

#include <algorithm>
#include <optional>

namespace tw::standin {
namespace {

constexpr char kBot[] = "autobot";
constexpr char kFightDue[] = "autobot_fight";
constexpr std::int64_t kFightEvery = 60;
/// Three battles of four are won, and every other battle brings a bag of gear besides its coins.
constexpr std::int64_t kLostEvery = 4;
constexpr char kBattleBooster[] = "bag_sailor";
constexpr std::int64_t kWinGold = 240;
constexpr std::int64_t kWinExp = 30;
constexpr std::int64_t kLossGold = 60;
constexpr const char* kAggressions[] = {"easy", "normal", "hard"};
/// The strength of the bot's party against its foes' in percent, by its boldness: the client grades a battle above 130
/// easy and at 80 or below hard, and a careful bot takes on only foes it outweighs.
struct Odds {
    const char* mode;
    int least;
    int most;
};
constexpr Odds kOdds[] = {{"easy", 135, 170}, {"normal", 85, 125}, {"hard", 55, 78}};
constexpr const char* kRivals[] = {"marine", "pikeman"};

std::string botPath(const std::string& rest) {
    return std::string(kBot) + '.' + rest;
}

void requireBot(const Call& call) {
    require(call.number(botPath("enabled")) == 1, "autobot_disabled");
}

/// Entries are numbered in the order in which they were written.
std::string nextEntryId(Call& call) {
    const std::int64_t written = numberAt(call.notes(), "autobot.entries") + 1;
    call.notes()["autobot"]["entries"] = written;
    return std::to_string(written);
}

void writeAlert(Call& call, const std::string& reason) {
    call.set(botPath("log." + nextEntryId(call)),
             {{"type", "alert"}, {"reason", reason}, {"created_at", call.now()}, {"is_claimed", false}});
    call.set(botPath("status"), reason);
}

void planFight(Call& call) {
    call.set(botPath("cooldown"), call.now() + kFightEvery);
    call.later(kFightEvery, kFightDue);
}

Json missionHero(const std::string& id, std::int64_t level, std::int64_t enhancement) {
    return {{"id", id}, {"l", level}, {"enhancement", enhancement}};
}

/// The party as the bot takes it into battle; heroes that the player no longer has stay at home.
Json battleTeam(const Call& call, const Json& party) {
    Json team = Json::array();
    for (const Json& id : party) {
        if (id.is_string() && call.has(heroPath(id))) {
            const Json hero = call.get(heroPath(id));
            team.push_back(missionHero(id, numberAt(hero, "l"), numberAt(hero, "enhancement")));
        }
    }
    return team;
}

Json enemyTeam(Call& call, std::size_t size) {
    Json enemy = Json::array();
    for (std::size_t place = 0; place < size; ++place) {
        const char* rival = kRivals[call.random(0, static_cast<int>(std::size(kRivals)) - 1)];
        enemy.push_back(missionHero(rival, call.random(3, 10), 0));
    }
    return enemy;
}

int oddsFor(Call& call, const std::string& mode) {
    const auto odds = std::ranges::find(kOdds, mode, &Odds::mode);
    const Odds& chosen = odds != std::end(kOdds) ? *odds : kOdds[0];
    return call.random(chosen.least, chosen.most);
}

void fightOnce(Call& call, const Json& team) {
    const std::int64_t fought = numberAt(call.notes(), "autobot.fought") + 1;
    call.notes()["autobot"]["fought"] = fought;
    const bool won = fought % kLostEvery != 0;
    Json rewards = won ? Json::array({Json::array({"gold", kWinGold}), Json::array({"exp", kWinExp})})
                       : Json::array({Json::array({"gold", kLossGold})});
    if (won && fought % 2 == 1)
        rewards.push_back(Json::array({"inventory", kBattleBooster, 1}));
    const std::string id = nextEntryId(call);
    call.set(botPath("log." + id), {{"type", "battle"},
                                    {"created_at", call.now()},
                                    {"battle_id", "bot-" + id},
                                    {"rewards", rewards},
                                    {"team", team},
                                    {"enemy", enemyTeam(call, team.size())},
                                    {"result", won},
                                    {"ratio", oddsFor(call, call.text(botPath("settings.mode")))},
                                    {"battle_type", call.number(botPath("settings.pve")) == 1 ? "pve" : "pvp_ship"},
                                    {"is_claimed", false}});
    call.set(botPath("status"), "active");
}

/// What keeps the bot in port whatever its stamina: a party of none that the player still has, or nothing to attack.
std::optional<std::string> idleReason(const Call& call) {
    const Json settings = call.get(botPath("settings"));
    if (battleTeam(call, valueAt(settings, "heroes")).empty())
        return "need_more_heroes";
    if (numberAt(settings, "pve") != 1 && numberAt(settings, "pvp_ships") != 1)
        return "no_activities";
    return std::nullopt;
}

/// A bot that is on either sails, or stops and says why in its log, once for each new reason.
void setOutOrSayWhy(Call& call) {
    const std::string status = call.text(botPath("status"));
    if (const std::optional<std::string> reason = idleReason(call)) {
        if (status != *reason)
            writeAlert(call, *reason);
        return;
    }
    if (status != "active") {
        call.set(botPath("status"), "active");
        planFight(call);
    }
}

/// Each hero who still has a battle's stamina spends it; the tired ones stay at home, and the bot waits for them.
Json restedHeroes(Call& call, const Json& team) {
    Json rested = Json::array();
    for (const Json& hero : team) {
        try {
            spendStamina(call, textAt(hero, "id"));
            rested.push_back(hero);
        } catch (const Refusal&) {
        }
    }
    return rested;
}

/// A bot that is off, or was switched off and on meanwhile, lets the due fight pass.
void fightWhenDue(Call& call, const Json&) {
    if (call.number(botPath("enabled")) != 1 || call.number(botPath("is_on")) != 1 ||
        call.number(botPath("cooldown")) > call.now())
        return;
    if (idleReason(call))
        return setOutOrSayWhy(call);
    const Json fighters = restedHeroes(call, battleTeam(call, call.get(botPath("settings.heroes"))));
    planFight(call);
    if (!fighters.empty())
        fightOnce(call, fighters);
    else if (call.text(botPath("status")) != "stamina_lose")
        writeAlert(call, "stamina_lose");
}

void changeSettings(Call& call) {
    requireBot(call);
    const std::vector<std::string> heroes = call.idsArg("heroes");
    require(static_cast<std::int64_t>(heroes.size()) <= call.number(botPath("limit")), "autobot_party_too_big");
    for (const std::string& id : heroes)
        ownedHero(call, id);
    const std::string mode = call.textArg("mode");
    require(std::ranges::find(kAggressions, mode) != std::end(kAggressions), "unknown_mode");
    call.set(botPath("settings"), {{"heroes", heroes},
                                   {"mode", mode},
                                   {"pve", call.numberArg("pve") != 0 ? 1 : 0},
                                   {"pvp_ships", call.numberArg("pvp_ships") != 0 ? 1 : 0}});
    // A bot that stopped for want of heroes or targets sets out again with the new orders, and one at sea whose new
    // orders leave it nobody to sail with or nothing to attack comes back to port.
    const std::string status = call.text(botPath("status"));
    if (call.number(botPath("is_on")) == 1 && status != "stamina_lose")
        setOutOrSayWhy(call);
}

void toggle(Call& call) {
    requireBot(call);
    const bool on = call.number(botPath("is_on")) != 1;
    call.set(botPath("is_on"), on ? 1 : 0);
    call.set(botPath("status"), "suspend");
    // It never sets sail with nobody aboard or nothing to attack: it stays in port and says why.
    if (on)
        setOutOrSayWhy(call);
}

void claimReward(Call& call) {
    const std::string id = call.idArg("id");
    const std::string entry = botPath("log." + id);
    require(call.has(entry), "unknown_log_entry");
    require(call.text(entry + ".type") == "battle", "nothing_to_claim");
    require(call.get(entry + ".is_claimed") != true, "already_claimed");
    grantWithVipBonus(call, call.get(entry + ".rewards"));
    call.set(entry + ".is_claimed", true);
}

} // namespace

void addAutoBotRules(Rules& rules) {
    rules.command("autobot_settings", changeSettings);
    rules.command("autobot_toggle", toggle);
    rules.command("autobot_claim_reward", claimReward);
    rules.on(kFightDue, fightWhenDue);
    rules.on(signals::kGameStart, fightWhenDue);
}

} // namespace tw::standin
