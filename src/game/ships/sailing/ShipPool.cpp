/*
 * Puts PvP ships on a region's sea and takes them off again. A request for a new ship first looks
 * for a parked one of the same type and wakes it. Otherwise the ship is built: the factory ties a
 * model to the control object, and both are set at a parking place, at the saved pose or at a
 * random point of the sea. Removal gives a sailing ship its nearest spawn point as destination and
 * destroys it when its arrival event fires; a ship that cannot sail there is destroyed at once.
 */
#include "game/ships/sailing/ShipPool.h"

#include "base/Text.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "game/data/Position.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/map/objects/PvPShipWrapper.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/ships/sailing/ShipAgent.h"
#include "game/ships/sailing/ShipFactory.h"
#include "game/ships/sailing/ShipSailsController.h"

namespace tw {
namespace {

// After this many misses randomSeaPoint settles for the last point it drew.
constexpr int kPlacementTries = 30;
constexpr float kPlacementReach = 10;

bool isParkingGroup(const Ref<SceneObject>& point) {
    return text::contains(point->name(), "disable");
}

// Needs a ship with its Buoyancy set and an agent beside it. Model, ocean target and agent all get
// the same point, so that none of them pulls the ship back to where it was. The heading goes to
// both objects, but only the model loses its pitch and roll; the control object keeps its own x
// and z angles.
void place(ShipAgent& ship, const Position4D& position) {
    Transform& model = *ship.Buoyancy->transform();
    model.setPosition(position.toVector());
    model.setEulerAngles({0, position.w, 0});
    ship.Buoyancy->TargetOceanPos = position.toVector().xz();
    ship.getComponent<NavMeshAgent>()->warp(position.toVector());
    const Vec3 control = ship.transform()->eulerAngles();
    ship.transform()->setEulerAngles({control.x, position.w, control.z});
}

} // namespace

TW_FIELDS(ShipPool, shipName, regionPlane);

Ref<MapSceneObject> ShipPool::addSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data) {
    if (const Ptr<PvPShipsTemplate> group = PvPShipWrapper::getPvPShip(objectName)->template_) {
        for (const Ref<SceneObject>& point : points()) {
            const Ref<ShipAgent> ship = point->getComponentInChildren<ShipAgent>();
            // A parked ship is recognised by its object's name, which must equal the type. The new
            // name ends that match and is the one removeFromPool will look for.
            if (ship && !ship->shipEnabled && ship->object()->name() == group->ship_type) {
                ship->object()->setName(objectName);
                ship->shipEnabled = true;
                return ship->getComponent<MapSceneObject>();
            }
        }
    }
    return ObjectsPool::addSceneObject(objectName, data);
}

Ref<MapSceneObject> ShipPool::innerAddSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data) {
    const Ref<MapSceneObject> control = ObjectsPool::innerAddSceneObject(objectName, data);
    if (!control) {
        return nullptr;
    }
    const Ptr<PvPShipWrapper> wrapper = PvPShipWrapper::getPvPShip(objectName);
    // A ship already fought keeps the model of its type too: its own name, "pvp_ship_..." and the ids, is the name of
    // no model, and the factory would make nothing. Only a type name without a PvP ship is a model name itself.
    const std::string modelName = !wrapper ? shipName : wrapper->template_ ? wrapper->template_->ship_type : objectName;
    const Ref<SceneObject> model = service<IShipFactory>()->createShip(control->object(), modelName);
    ShipAgent& ship = *control->getComponent<ShipAgent>();
    // A model that does not float cannot be placed, parked or sent home by its buoyancy: the factory has said what it
    // lacks, and the pool goes on without that ship.
    if (!model || !ship.Buoyancy) {
        // The factory puts the model beside the control object, not under it, so each has to be
        // destroyed by itself.
        if (model) {
            model->destroyNow();
        }
        control->object()->destroyNow();
        return nullptr;
    }
    const bool active = wrapper && wrapper->state == PvPShipWrapper::State::Active;
    const auto saved = data.as<DailyShipBattleData>();
    // This case comes first: a ship that is not active is parked even when a saved position came
    // with it.
    if (!active) {
        place(ship, *parkingPlace(*control->object()->parent()));
        if (ship.SailController) {
            ship.SailController->IsSailsRaised = false;
        }
    } else if (saved) {
        place(ship, *saved->position);
        if (saved->lastDestination->toVector() != Vec3()) {
            ship.setDestination(saved->lastDestination->toVector());
        }
    } else {
        place(ship, Position4D(randomSeaPoint()));
    }
    ship.shipEnabled = active;
    return control;
}

const List<Ref<Transform>>& ShipPool::disabledPoints() {
    if (!_disabledPoints) {
        const List<Ref<SceneObject>> groups = points().filter(isParkingGroup);
        // Filled even when there is no parking group, so an empty result is kept too and the
        // points are not searched again. Of several groups the last one counts.
        _disabledPoints.emplace();
        if (!groups.empty()) {
            for (const Ref<SceneObject>& point : groups.back()->children()) {
                _disabledPoints->push_back(point->transform());
            }
        }
    }
    return *_disabledPoints;
}

/// The spawn point itself when it has no parking point.
Ptr<Position4D> ShipPool::parkingPlace(const SceneObject& spawnPoint) {
    const Ref<Transform> parking = disabledPoints().find(
        [&](const Ref<Transform>& point) { return point && point->object()->name() == spawnPoint.name(); });
    const Transform& pose = parking ? *parking : *spawnPoint.transform();
    return make<Position4D>(Position3D(pose.position()), pose.eulerAngles().y);
}

// The square is centred on the world's origin, not on the plane: a scale of 400 gives x and z from
// -200 to 200. A drawn point counts when the navigation mesh has a place within reach, and that
// place is returned instead of the point.
Vec3 ShipPool::randomSeaPoint() {
    const float half = regionPlane->localScale().x / 2;
    Vec3 point;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        point = {_rnd.range(-half, half), 0, _rnd.range(-half, half)};
        if (const std::optional<Vec3> water = NavMesh::samplePosition(point, kPlacementReach)) {
            return *water;
        }
    }
    return point;
}

void ShipPool::removeFromPool(const std::string& objectName) {
    for (const Ref<SceneObject>& point : points()) {
        const Ref<SceneObject> control = point->find(objectName);
        if (!control) {
            continue;
        }
        const Ref<ShipAgent> ship = control->getComponent<ShipAgent>();
        // Nothing would ever steer such a ship home, or there is no home to go to.
        if (!ship->isActiveAndEnabled() || !ship->shipEnabled || !goHome(*ship)) {
            homeReached(ship);
            return;
        }
        // The list is a copy, since setParent takes children off the point during the walk.
        // Afterwards the departing ship is no longer found under its spawn point, so a second
        // removal by the same name does not reach it.
        const List<Ref<SceneObject>> parts = point->children();
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            (*part)->setParent(nullptr);
        }
        ship->onDestinationReached += bind(this, &ShipPool::homeReached);
    }
}

bool ShipPool::goHome(ShipAgent& ship) const {
    List<Ref<SceneObject>> homes = points();
    // The parking group is one of the pool's points, but no ship goes home to it.
    homes.removeIf(isParkingGroup);
    if (homes.empty()) {
        return false;
    }
    homes.sortBy([&](const Ref<SceneObject>& home) {
        return Vec3::distance(home->transform()->position(), ship.transform()->position());
    });
    ship.setDestination(homes.front()->transform()->position());
    return true;
}

// Runs as the arrival handler and also straight from removeFromPool. The handler is taken off
// first, so that a later arrival cannot call it again for a ship already being destroyed.
void ShipPool::homeReached(const Ref<ShipAgent>& ship) {
    ship->onDestinationReached.removeAll(this);
    ship->Buoyancy->object()->destroy();
    ship->object()->destroy();
}

} // namespace tw
