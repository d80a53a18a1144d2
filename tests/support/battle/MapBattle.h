#pragma once

// Starting a battle the way a player does: from an encounter of the region, through the preparation window. The
// encounter's troop and modifiers can be arranged before the client starts.

#include "game/core/scene/SceneObjects.h"
#include "game/map/region/RegionPresenter.h"
#include "support/game/Journey.h"

namespace tw {

/// A side encounter of the first region that is open to every player.
inline constexpr char kEncounter[] = "rum_runners@sc_region_1";

/// Gives `kEncounter` this troop, all of one level, and these modifiers; a troop of more than three comes in waves.
/// A battle difficulty other than 0 is the episode's own attack probability. Before the client starts, as the data is
/// downloaded then.
inline void setEncounter(standin::StandIn& standin, const List<std::string>& heroes, int level,
                         const List<std::string>& modifiers = {}, int battleDifficulty = 0) {
    standin::Json troop = standin::Json::array();
    for (const std::string& hero : heroes) {
        troop.push_back({{"id", hero}, {"level", level}});
    }
    standin::Json battle{{"type", "battle"}, {"troop", troop}};
    battle["modifiers"] = std::vector<std::string>(modifiers.begin(), modifiers.end());
    if (battleDifficulty != 0) {
        battle["battle_difficulty"] = battleDifficulty;
    }
    battle["actions"]["win"] = {{"next", standin::Json::array()},
                                {"rewards", standin::Json::array({standin::Json::array({"gold", 180})})}};
    const standin::Json encounter{{"id", kEncounter},
                                  {"type", "encounter"},
                                  {"extra_encounter", true},
                                  {"level", 1},
                                  {"max_level", 1},
                                  {"battle_arena", "Beach"},
                                  {"initial_quest", "quest_side_rum_runners"},
                                  {"initial_episodes", {"battle_1"}},
                                  {"episodes", {{"battle_1", battle}}},
                                  {"level_rewards", standin::Json::array()}};
    standin.setDataFile("missions/" + std::string(kEncounter) + ".json", encounter.dump());
}

/// The encounter is "<mission>@<region scene>" of the region on show. Returns once the battle screen shows.
inline void startBattleFromMap(Journey& journey, const std::string& encounter, bool isAutoBattle = false) {
    SceneObjects::RegionPresenter::instance()->interact(encounter);
    journey.waitUntil([&] { return journey.canTap("fightButton"); });
    journey.tap("fightButton");
    journey.waitForInterface();
    journey.tap(isAutoBattle ? "_startAutoBattleButton_affordable" : "_startBattleButton_affordable");
    journey.waitUntil([&] { return journey.screenName() == "BattleScreen"; }, 60);
}

} // namespace tw
