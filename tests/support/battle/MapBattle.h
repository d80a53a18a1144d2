#pragma once

// Starting a battle the way a player does: from an encounter of the region, through the preparation window.

#include "game/core/scene/SceneObjects.h"
#include "game/map/region/RegionPresenter.h"
#include "support/game/Journey.h"

namespace tw {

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
