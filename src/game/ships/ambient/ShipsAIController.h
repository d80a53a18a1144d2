#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tw {

class MapSceneObject;
class ObjectsPool;
class ShipAI;

/// Sails the ships of spawn pools about the sea: each new ship gets one of several square rings round the world
/// origin and keeps going to random reachable points in it, and a removed ship goes to the nearest spawn point, where
/// it is destroyed.
class ShipsAIController : public Component {
    TW_CLASS(ShipsAIController, Component);

    List<Ref<ObjectsPool>> pools;
    Ref<SceneObject> border;
    float minRadius = 100;
    /// The outer side of each ring; each must be wider than the one before.
    List<float> radius;
    List<int> shipsCountInRadius;
    Ref<SceneObject> removedShips;
    /// Ships that each pool puts to sea when the scene starts: no other code fills these pools.
    int startShips = 0;

    void shipAdded(const Ref<MapSceneObject>& ship);
    void shipRemoved(const Ref<MapSceneObject>& ship);
    /// -1 for a ship without a ring.
    int getShipRadius(const Ref<ShipAI>& ship) const;
    /// A random point of the ground plane between the squares of sides `from` and `to` round the origin; none when a
    /// few draws find no such point, as for a ring that does not widen.
    static std::optional<Vec3> getPosition(float from, float to);
    static bool isDotInSquad(Vec3 point, float halfSide);

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void moveShipToNewPoint(const Ref<ShipAI>& ship);
    Routine findNewPoint(Ref<ShipAI> ship);
    void goHome(const Ref<ShipAI>& ship);
    void destroyShip(const Ref<ShipAI>& ship);
    List<Ref<SceneObject>> homePoints();

    OrderedMap<int, List<Ref<ShipAI>>> _ships;
    float _regionBorderSize = 250;
    List<Ref<SceneObject>> _homePoints;
};

} // namespace tw
