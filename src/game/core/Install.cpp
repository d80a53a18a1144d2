/*
 * Adds both driver components to the table of component classes in a single call.
 */
#include "game/core/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/core/scheduling/GameSchedulerHelper.h"
#include "game/core/threading/HomeThreadHelper.h"

namespace tw {

void installCoreComponents() {
    ComponentClasses::add<HomeThreadHelper, GameSchedulerHelper>();
}

} // namespace tw
