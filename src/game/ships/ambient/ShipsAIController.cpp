/*
 * Keeps ambient ships sailing through the events of their pools and of their `ShipAI`. The pools'
 * add and remove events lead to `shipAdded` and `shipRemoved`, and both keep `_ships`, the table
 * of ring index to ships. While a ship is in service, its `onPathComplete` starts `findNewPoint`,
 * a routine that looks up the ring and tries one point a frame. Once the ship is removed, the same
 * event is bound to `destroyShip` instead, so reaching home ends it.
 */
#include "game/ships/ambient/ShipsAIController.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/graphics/VisualRandom.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/map/scene/ObjectsPool.h"
#include "game/ships/ambient/ShipAI.h"

namespace tw {
namespace {

/// Draws that find no place outside the ring's inner square give up until the ship asks again in a later frame.
constexpr int kDrawsInAFrame = 64;

} // namespace

TW_FIELDS(ShipsAIController, pools, border, minRadius, radius, shipsCountInRadius, removedShips, startShips);

// The ring lists and pool handlers are set up here, before `whenStarted` adds the first ships, so
// that those find a ring.
void ShipsAIController::whenCreated() {
    for (std::ptrdiff_t ring = 0; ring < radius.count(); ++ring) {
        _ships.set(static_cast<int>(ring), {});
    }
    if (border) {
        // Half the border's width, because `isDotInSquad` takes half a side.
        _regionBorderSize = border->transform()->worldScale().x / 2;
    }
    for (const Ref<ObjectsPool>& pool : pools) {
        pool->onObjectAdded += bind(this, &ShipsAIController::shipAdded);
        pool->onObjectRemoved += bind(this, &ShipsAIController::shipRemoved);
    }
}

void ShipsAIController::whenStarted() {
    for (const Ref<ObjectsPool>& pool : pools) {
        for (int ship = 0; ship < startShips; ++ship) {
            pool->addSceneObject(format("{0}_{1}", pool->object()->name(), ship), nullptr);
        }
    }
}

void ShipsAIController::whenDestroyed() {
    for (const Ref<ObjectsPool>& pool : pools) {
        if (pool) {
            pool->onObjectAdded.removeAll(this);
            pool->onObjectRemoved.removeAll(this);
        }
    }
}

void ShipsAIController::shipAdded(const Ref<MapSceneObject>& ship) {
    const Ref<ShipAI> ai = ship->getComponentInChildren<ShipAI>(true);
    if (!ai || !ai->object()->activeInHierarchy()) {
        return;
    }
    // Rings fill from the lowest index. With two rings and counts 2 and 3, the first two ships get
    // ring 0, the next three ring 1, and a sixth none.
    for (auto& [ring, ships] : _ships) {
        if (ring < shipsCountInRadius.count() && ships.count() < shipsCountInRadius[ring]) {
            ships.push_back(ai);
            break;
        }
    }
    ai->onPathComplete += bind(this, &ShipsAIController::moveShipToNewPoint);
}

int ShipsAIController::getShipRadius(const Ref<ShipAI>& ship) const {
    for (const auto& [ring, ships] : _ships) {
        if (ships.contains(ship)) {
            return ring;
        }
    }
    return -1;
}

// The larger of the two offsets decides, which makes the area a square, edge included.
bool ShipsAIController::isDotInSquad(Vec3 point, float halfSide) {
    return std::max(std::abs(point.x), std::abs(point.z)) <= halfSide;
}

std::optional<Vec3> ShipsAIController::getPosition(float from, float to) {
    Random& random = visualRandom();
    for (int draw = 0; draw < kDrawsInAFrame; ++draw) {
        // For sides 100 and 300 both coordinates lie within 150 of the origin: (30, 0, -120) is
        // taken, as 120 > 50, while (40, 0, -50) is drawn again.
        const Vec3 point{math::lerp(-to / 2, to / 2, random.nextFloat()), 0,
                         math::lerp(-to / 2, to / 2, random.nextFloat())};
        if (!isDotInSquad(point, from / 2)) {
            return point;
        }
    }
    return std::nullopt;
}

void ShipsAIController::moveShipToNewPoint(const Ref<ShipAI>& ship) {
    startRoutine(findNewPoint(ship));
}

// A ship without a ring, or a ring that does not widen, has no point outside its inner square: it stays idle.
Routine ShipsAIController::findNewPoint(Ref<ShipAI> ship) {
    // The ship is tested again after each wait, since it may be destroyed meanwhile.
    while (ship && !ship->navMeshAgent->isOnNavMesh()) {
        co_await nextFrame;
    }
    const int ring = ship ? getShipRadius(ship) : -1;
    if (ring < 0) {
        co_return;
    }
    // With `radius` 300 and 500, ring 1 lies between the squares of those sides.
    const float from = ring == 0 ? minRadius : radius[ring - 1];
    const float to = radius[ring];
    if (to <= from) {
        co_return;
    }
    while (ship && object()->activeInHierarchy()) {
        const std::optional<Vec3> point = getPosition(from, to);
        if (point && isDotInSquad(*point, _regionBorderSize) && ship->isReachable(*point)) {
            ship->moveToPosition(*point);
            co_return;
        }
        co_await nextFrame;
    }
}

void ShipsAIController::shipRemoved(const Ref<MapSceneObject>& ship) {
    const Ref<ShipAI> ai = ship->getComponentInChildren<ShipAI>(true);
    if (!ai) {
        return;
    }
    // From here on the ship must get no more random points, and leaving its list frees a place in
    // the ring.
    ai->onPathComplete.removeAll(this);
    for (auto& [ring, ships] : _ships) {
        ships.removeIf([&](const Ref<ShipAI>& each) { return each == ai; });
    }
    if (!ai->object()->activeInHierarchy() || homePoints().empty()) {
        destroyShip(ai);
        return;
    }
    ai->object()->setParent(removedShips);
    if (ai->shipMovement) {
        ai->shipMovement->object()->setParent(removedShips);
    }
    // `ShipAI` drops its path on arrival and raises this event in a later frame, which destroys
    // the ship.
    ai->onPathComplete += bind(this, &ShipsAIController::destroyShip);
    goHome(ai);
}

List<Ref<SceneObject>> ShipsAIController::homePoints() {
    if (_homePoints.empty()) {
        for (const Ref<ObjectsPool>& pool : pools) {
            _homePoints.append(pool->points());
        }
    }
    return _homePoints;
}

// Needs at least one home point, which `shipRemoved` checks first.
void ShipsAIController::goHome(const Ref<ShipAI>& ship) {
    const Vec3 at = ship->transform()->position();
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& point : homePoints()) {
        if (!nearest ||
            Vec3::distance(point->transform()->position(), at) < Vec3::distance(nearest->transform()->position(), at)) {
            nearest = point;
        }
    }
    ship->shipLinearSpeed = 1;
    ship->moveToPosition(nearest->transform()->position());
}

void ShipsAIController::destroyShip(const Ref<ShipAI>& ship) {
    // Unbound first, as the event repeats in each frame without a path.
    ship->onPathComplete.removeAll(this);
    if (ship->shipMovement) {
        ship->shipMovement->object()->destroy();
    }
    ship->object()->destroy();
}

} // namespace tw
