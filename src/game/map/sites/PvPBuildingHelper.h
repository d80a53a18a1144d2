#pragma once

#include "game/map/sites/IPvPBuildingModel.h"

namespace tw {

struct GOHero;

/// What the windows of the sites share.
namespace PvPBuildingHelper {

/// Attacks the model's site. Call it once the site's preview has been answered. It takes no error callback: the battle
/// flow reports its own failures.
void startBattle(const IPvPBuildingModel& model, Action<> onBattleStart);
List<Ptr<GOHero>> toGOHeroes(const List<Ptr<GOMissionHero>>& troops);
/// The error callback of every site request: it logs.
void onError(const std::string& error);

} // namespace PvPBuildingHelper
} // namespace tw
