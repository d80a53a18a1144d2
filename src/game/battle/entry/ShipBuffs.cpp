#include "game/battle/entry/ShipBuffs.h"

#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/ships/TechTree.h"
#include "game/data/ships/TechTreeBuffWrapper.h"

namespace tw {

StringMap<float> shipBuffs(ITechTreeModel& ship) {
    StringMap<float> buffs;
    for (const std::string& id : ship.getCurrentBuffs()) {
        const Ptr<TechTreeBuffWrapper> buff = ship.getBuff(id);
        if (buff->buffData && buff->playerBuffData && buff->playerBuffData->status != TechTreeBuffStatus::locked) {
            buffs.tryAdd(buff->buffData->type, buff->buffData->levels[buff->playerBuffData->current_lvl]);
        }
    }
    return buffs;
}

} // namespace tw
