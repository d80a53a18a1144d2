#pragma once

// The states in which players really find the game, reached as they reach them where that is quick: the walk over
// real states and the monkey start from each.

#include "FirstLesson.h"
#include "base/Text.h"
#include "game/clan/ClanRows.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/gui/controls/prices/PayElement.h"
#include "standin/Options.h"
#include "support/game/ClanWars.h"
#include "support/game/Journey.h"

#include <filesystem>

namespace tw {

/// A newcomer who has taken every lesson of the sample content, at the level that the first islands bring.
inline void pastTheLessons(Journey& journey) {
    pastTheFirstLesson(journey);
    standin::Json done = standin::Json::object();
    for (const std::filesystem::path& root : standin::defaultContentRoots()) {
        if (!std::filesystem::is_directory(root / "data/quests")) {
            continue;
        }
        for (const auto& file : std::filesystem::directory_iterator(root / "data/quests")) {
            const std::string id = file.path().stem().string();
            if (text::startsWith(id, "quest_tutorial")) {
                done[id] = "1";
            }
        }
    }
    journey.standin().editPlayer({{"quests", {{"completed", done}}},
                                  {"flags", {{"intro_ended", 1}, {"boosters_open_after_tutorial", 1}}},
                                  {"level", 3},
                                  {"=wealth.gold", 20000}});
}

/// Closes the windows by the back key, or by a message box's button, which the back key leaves open.
inline void closeTheWindows(Journey& journey) {
    for (int press = 0; press < 6 && !journey.topWindowName().empty(); ++press) {
        if (journey.topWindowName() == "MessageBoxWindow") {
            journey.tap("MessageBoxWindow/okButton");
        } else {
            journey.pressBack();
        }
        journey.waitForInterface();
    }
}

/// Opens a row of the navigation bar's clan tab.
inline void openClanRow(Journey& journey, const std::string& row) {
    journey.press("TransitionPanel/clan");
    journey.tap("_subPanel/" + row);
}

/// Founds a clan from the navigation bar, as a player does, and stays in its window.
inline void foundClan(Journey& journey, const std::string& name = "Gulls of Ashfall") {
    openClanRow(journey, "clan_create");
    journey.waitUntil([&] { return journey.topWindowName() == "ClanCreateWindow"; });
    journey.waitForInterface();
    journey.type("ClanCreateWindow/_clanNameInput", name);
    journey.pressEnter();
    journey.tap(journey.objectAt("ClanCreateWindow")->getComponentInChildren<PayElement>()->object());
    journey.waitUntil([&] { return journey.topWindowName() == "ClanWindow"; });
    journey.waitForInterface();
}

/// The weakest clan of the veteran's division, whom the league offers to fight.
inline constexpr char kLeagueFoe[] = "304";

inline Ref<DivisionElement> leagueRowOf(const std::string& clanId) {
    return SceneObject::findAllOfType<DivisionElement>().find([&](const Ref<DivisionElement>& row) {
        return row->Data() && row->Data()->clanInfo && row->Data()->clanInfo->id == clanId;
    });
}

/// The veteran declares war on the weakest clan of the division from the league, and goes back to the map, where the
/// war is in preparation. Gives the foe's name.
inline std::string declareWar(Journey& journey) {
    openClanRow(journey, "league");
    journey.waitUntil([&] { return journey.topWindowName() == "LeagueWindow" && leagueRowOf(kLeagueFoe); });
    journey.waitForInterface();
    const Vec2 middle = journey.pointOn("divisionView");
    journey.dragBetween(middle, middle + Vec2(0, 500), 0.4f, 0.6f);
    const std::string foe = leagueRowOf(kLeagueFoe)->Data()->clanInfo->name;
    journey.tap(leagueRowOf(kLeagueFoe)->object()->findDescendant("clanWarAttackButton"));
    journey.waitUntil([&] { return journey.topWindowName() == "ClanWarStartWindow"; });
    journey.waitForInterface();
    journey.tap("_attackButton_affordable");
    journey.waitUntil([&] { return leagueRowOf(kLeagueFoe)->Data()->clanWarState == ClanWarState::clan_in_war; });
    journey.pressBack();
    journey.waitUntil([&] { return journey.topWindowName().empty() && journey.canTap("_clanWarButton/Button"); });
    journey.waitForInterface();
    return foe;
}

/// Enters the tournament from the navigation bar, and goes back to the map.
inline void enterTheTournament(Journey& journey) {
    journey.press("TransitionPanel/pvp");
    journey.tap("_subPanel/tournaments");
    journey.waitUntil([&] { return journey.topWindowName() == "TournamentPreviewWindow"; });
    journey.waitForInterface();
    journey.tap("TournamentPreviewWindow/_enterButton_affordable");
    journey.waitUntil([&] { return journey.topWindowName() == "TournamentInfoWindow"; });
    journey.waitForInterface();
    journey.pressBack();
    journey.waitUntil([&] { return journey.topWindowName().empty(); });
    journey.waitForInterface();
}

/// The veteran's first mate at sea with a crew of three: the start finds its battle due, and fights it.
inline void firstMateAtSea(Journey& journey) {
    journey.standin().editPlayer(
        {{"autobot.is_on", 1},
         {"autobot.status", "active"},
         {"=autobot.settings", {{"heroes", {"bram", "pip", "teko"}}, {"mode", "easy"}, {"pve", 1}, {"pvp_ships", 0}}}});
}

/// A newcomer amid the lessons who holds the Tide Chest's subscription, as one bought before the lessons kept it back.
inline void subscribedInTheLessons(Journey& journey) {
    pastTheFirstLesson(journey);
    const std::int64_t now = journey.standin().now();
    journey.standin().editPlayer({{"=subscriptions.active.tide_chest",
                                   {{"option", "monthly"},
                                    {"status", "active"},
                                    {"rewards", standin::Json::array()},
                                    {"last_accure", now},
                                    {"expired_at", now + 30 * 24 * 3600}}}});
}

/// The veteran's clan wins the war under way, the player sees the result, and the game starts again.
inline void wonTheWarAndStartedAgain(Journey& journey) {
    endWar(journey.standin());
    journey.waitUntil([&] { return journey.topWindowName() == "ClanWarEndWindow"; }, 60);
    journey.waitForInterface();
    closeTheWindows(journey);
    journey.relaunch();
    journey.waitForInterface();
}

/// The veteran buys the casket of diamonds that lifts the payment track to its next level, and comes back to the map.
inline void raisedTheVIPLevel(Journey& journey) {
    const std::int64_t premium = journey.standin().player("wealth.premium").get<std::int64_t>();
    journey.press("TransitionPanel/shop");
    journey.waitUntil([&] { return journey.topWindowName() == "ShopCategoriesWindow"; });
    journey.press("ShopCategoriesWindow/premium/_openButton");
    journey.waitUntil([&] { return journey.topWindowName() == "ShopWindow"; });
    journey.press("premium_casket/buyButton_affordable");
    journey.waitUntil([&] { return journey.standin().player("wealth.premium").get<std::int64_t>() > premium; });
    journey.waitForInterface();
}

/// Chooses Japanese in the settings, as a player does, and waits for the map after the restart that follows.
inline void switchedToJapanese(Journey& journey) {
    journey.tap("TransitionPanel/extras");
    journey.waitForInterface();
    journey.tap("TransitionPanel/settings");
    journey.waitUntil([&] { return journey.topWindowName() == "SettingsWindow"; });
    journey.waitForInterface();
    journey.tap("SettingsDropdown_language/_dropdownButton");
    journey.waitForInterface();
    journey.drag("SettingsWindow/List", {0, 500});
    journey.tap("SettingsDropdown_language_content/ja_JP");
    journey.waitForInterface();
    journey.tap("_applyButton");
    journey.waitUntil([&] { return journey.topWindowName().empty() && journey.screenName() == "sc_region_1"; }, 60);
    journey.waitForInterface();
}

/// The player chose Korean in an earlier game: the server keeps the choice, and the start takes it.
inline void choseKorean(Journey& journey) {
    journey.standin().editPlayer({{"game_profile", {{journey.standin().userId(), {{"locale", "ko_KR"}}}}}});
}

/// As Korean: Russian, whose long words try the labels' room the hardest.
inline void choseRussian(Journey& journey) {
    journey.standin().editPlayer({{"game_profile", {{journey.standin().userId(), {{"locale", "ru_RU"}}}}}});
}

/// One state: what the stand-in holds before the start, and what the player does after it.
struct RealState {
    const char* name;
    const char* profile;
    void (*arrange)(Journey& journey);
    void (*reach)(Journey& journey);
};

inline const RealState kRealStates[] = {
    {"Newcomer", "newcomer", pastTheLessons, nullptr},
    {"NewClan", "newcomer", pastTheLessons,
     [](Journey& journey) {
         foundClan(journey);
         journey.pressBack();
         journey.waitForInterface();
     }},
    {"Veteran", "veteran", nullptr, nullptr},
    {"WarInPreparation", "veteran", nullptr, [](Journey& journey) { declareWar(journey); }},
    {"WarAtSea", "veteran", [](Journey& journey) { arrangeWar(journey.standin()); }, nullptr},
    {"InATournamentAndAnEvent", "veteran", nullptr, enterTheTournament},
    {"FirstMateAtSea", "veteran", firstMateAtSea, nullptr},
    {"SubscribedInTheLessons", "newcomer", subscribedInTheLessons, nullptr},
    {"WonTheWarAndStartedAgain", "veteran", [](Journey& journey) { arrangeWar(journey.standin()); },
     wonTheWarAndStartedAgain},
    {"VIPLevelJustRaised", "veteran", nullptr, raisedTheVIPLevel},
    {"NewcomerInJapanese", "newcomer", pastTheLessons, switchedToJapanese},
    {"NewcomerInKorean", "newcomer",
     [](Journey& journey) {
         pastTheLessons(journey);
         choseKorean(journey);
     },
     nullptr},
    {"VeteranInKorean", "veteran", choseKorean, nullptr},
    {"VeteranInRussian", "veteran", choseRussian, nullptr},
};

inline const RealState& realState(const std::string& name) {
    for (const RealState& state : kRealStates) {
        if (name == state.name) {
            return state;
        }
    }
    throw std::runtime_error("No real state " + name);
}

inline std::vector<std::string> realStateNames() {
    std::vector<std::string> names;
    for (const RealState& state : kRealStates) {
        names.emplace_back(state.name);
    }
    return names;
}

/// Starts the client in the state, and leaves it on the map with nothing open; in `locale`, where one is named, as a
/// player who chose it in an earlier game (choosing it in the settings restarts the game in it).
inline void startIn(Journey& journey, const RealState& state, const std::string& locale = {}) {
    journey.useProfile(state.profile);
    if (state.arrange) {
        state.arrange(journey);
    }
    if (!locale.empty()) {
        journey.standin().editPlayer({{"game_profile", {{journey.standin().userId(), {{"locale", locale}}}}}});
    }
    journey.start();
    journey.waitForInterface();
    if (state.reach) {
        state.reach(journey);
    }
}

} // namespace tw
