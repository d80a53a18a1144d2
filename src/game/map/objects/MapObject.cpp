/*
 * Counts an encounter's cooldown against the server's clock; negative once it is over.
 */
#include "game/map/objects/MapObject.h"

#include "game/core/ioc/TheGame.h"
#include "game/server/IServerTime.h"

namespace tw {

std::int64_t MapObjectEncounter::cooldownRemaining() const {
    return sideEncounterReloadTime - service<IServerTime>()->nowTimestamp();
}

} // namespace tw
