/*
 * Gathers the ship's current buffs into a map from buff type to the value at the player's level.
 * Buffs that are locked or lack either half of their data are passed over silently, while a level
 * outside the table is logged and skipped.
 */
#include "game/battle/entry/ShipBuffs.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/ships/TechTree.h"
#include "game/data/ships/TechTreeBuffWrapper.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "ShipBuffs";

} // namespace

StringMap<float> shipBuffs(ITechTreeModel& ship) {
    StringMap<float> buffs;
    for (const std::string& id : ship.getCurrentBuffs()) {
        const Ptr<TechTreeBuffWrapper> buff = ship.getBuff(id);
        if (!buff->buffData || !buff->playerBuffData || buff->playerBuffData->status == TechTreeBuffStatus::locked) {
            continue;
        }
        const int level = buff->playerBuffData->current_lvl;
        if (!buff->buffData->levels.hasIndex(level)) {
            service<ILog>()->LogErrorFormat(kLogTag, "The ship's buff '{0}' has no level {1}", id, level);
            continue;
        }
        // The level is the index itself, so level 0 reads the first value. A type already present
        // keeps its first value.
        buffs.tryAdd(buff->buffData->type, buff->buffData->levels[level]);
    }
    return buffs;
}

} // namespace tw
