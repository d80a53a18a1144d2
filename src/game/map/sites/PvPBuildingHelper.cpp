/*
 * Gives the windows of the sites a shared way to open the battle flow for a site, to turn mission
 * troops into heroes for display, and to log a failed request.
 */
#include "game/map/sites/PvPBuildingHelper.h"

#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIBuildingMediator.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw::PvPBuildingHelper {

void startBattle(const IPvPBuildingModel& model, Action<> onBattleStart) {
    // The site's id is read from the model here, so the model must already follow the site to
    // attack.
    GUIBuildingMediator::open(model.buildingType(), make<BattleFlowParameters>(), onBattleStart);
}

List<Ptr<GOHero>> toGOHeroes(const List<Ptr<GOMissionHero>>& troops) {
    return troops.map(
        [](const Ptr<GOMissionHero>& troop) { return service<IGOHeroFactory>()->getHero(troop->id, troop); });
}

void onError(const std::string& error) {
    service<ILog>()->LogError("PvPBuildingHelper", error);
}

} // namespace tw::PvPBuildingHelper
