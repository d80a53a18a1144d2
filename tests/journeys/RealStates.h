#pragma once

// The states in which players really find the game, reached as they reach them where that is quick: the walk over
// real states and the monkey start from each.

#include "FirstLesson.h"
#include "base/Text.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/data/clan/ClanRows.h"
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

/// Starts the client in the state, and leaves it on the map with nothing open.
inline void startIn(Journey& journey, const RealState& state) {
    journey.useProfile(state.profile);
    if (state.arrange) {
        state.arrange(journey);
    }
    journey.start();
    journey.waitForInterface();
    if (state.reach) {
        state.reach(journey);
    }
}

} // namespace tw
