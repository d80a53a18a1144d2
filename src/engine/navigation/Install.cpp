/*
 * Adds the surface, obstacle and agent components to the engine's component classes in one call.
 */
#include "engine/navigation/Install.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/ComponentClasses.h"

namespace tw {

void installNavigation() {
    ComponentClasses::add<NavMeshSurface, NavMeshObstacle, NavMeshAgent>();
}

} // namespace tw
