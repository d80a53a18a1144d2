#include "game/ships/sailing/ShipFactory.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/IResourcesObjectFactory.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/ships/sailing/ShipAgent.h"
#include "game/ships/sailing/ShipSailsController.h"

namespace tw {
namespace {

// The lowest priority that no agent of the scene holds. Walking the sorted priorities against their indices would
// hand out one already held as soon as two agents share a priority (0, 0 and 1 would give 1).
int firstFreePriority() {
    const List<int> taken = SceneObject::findAllOfType<NavMeshAgent>().map(
        [](const Ref<NavMeshAgent>& agent) { return agent->avoidancePriority; });
    for (int priority = 0; priority < ShipFactory::MaxPriority; ++priority) {
        if (!taken.contains(priority)) {
            return priority;
        }
    }
    return 0;
}

} // namespace

TW_FIELDS(ShipData, maxLinearSpeed, maxAngularSpeed, navMeshAgentRadius);

// A model that does not float still shows where it was made: its agent finds no buoyancy on its first frame and stays
// still, and the map and the pool go on with the other ships.
void ShipFactory::reportWithoutBuoyancy(const std::string& shipName) {
    if (!_withoutBuoyancy.contains(shipName)) {
        _withoutBuoyancy.push_back(shipName);
        service<ILog>()->Log(LogLevels::Warning, LogTag, "the ship model " + shipName + " has no Buoyancy");
    }
}

Ref<SceneObject> ShipFactory::createShip(const Ref<SceneObject>& shipControl, const std::string& shipName) {
    const Ref<SceneObject> model = shipControl ? _objects->loadObject(ResourceType::Ship, shipName) : nullptr;
    if (!model) {
        return nullptr;
    }
    model->setParent(shipControl->parent());
    model->transform()->setLocalPosition({});
    if (const Ref<ShipAgent> ship = shipControl->getComponent<ShipAgent>()) {
        ship->Buoyancy = model->getComponent<Buoyancy>();
        if (ship->Buoyancy) {
            ship->Buoyancy->TargetOceanPos = model->transform()->position().xz();
        } else {
            reportWithoutBuoyancy(shipName);
        }
        ship->SailController = model->getComponent<ShipSailsController>();
    }
    const Ref<NavMeshAgent> agent = shipControl->getComponent<NavMeshAgent>();
    if (const Ref<ShipData> data = model->getComponent<ShipData>(); data && agent) {
        agent->speed = data->maxLinearSpeed;
        agent->angularSpeed = data->maxAngularSpeed;
        agent->radius = data->navMeshAgentRadius;
        agent->avoidancePriority = firstFreePriority();
        agent->warp(model->transform()->position());
    }
    return model;
}

} // namespace tw
