#pragma once

#include "game/map/objects/IPoolObjectsSaver.h"
#include "game/map/scene/ObjectsPool.h"

namespace tw {

class ShipAgent;
struct Position3D;
struct Position4D;

/// Where a ship is, and where it is bound. It has no constructors: the map's scene object fills one as it saves a ship,
/// and the pool reads it back as it was saved. A parked or randomly placed ship is set straight from the parking point
/// or the drawn point, with no record made for it: such a record would only carry the position to the next line.
struct DailyShipBattleData : PoolObjectData {
    Ptr<Position4D> position;        // `w` is the heading
    Ptr<Position3D> lastDestination; // zeros for none
};

/// The PvP ships of a region. Those that cannot be attacked are parked: the child with "disable" in its name holds a
/// parking point for each spawn point, under the same name.
class ShipPool : public ObjectsPool {
    TW_CLASS(ShipPool, ObjectsPool);

    /// The model of a ship whose name stands for no PvP ship at all.
    std::string shipName;
    /// Its scale's x is the side of the square in which ships appear.
    Ref<Transform> regionPlane;

    /// Where the ships that cannot be attacked stand, one for each spawn point and under its name.
    const List<Ref<Transform>>& disabledPoints();

    /// A parked ship of the same type sets off in place of a new one.
    Ref<MapSceneObject> addSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data) override;
    /// The ship sails to the nearest spawn point and vanishes there.
    void removeFromPool(const std::string& objectName) override;

protected:
    Ref<MapSceneObject> innerAddSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data) override;

private:
    Ptr<Position4D> parkingPlace(const SceneObject& spawnPoint);
    Vec3 randomSeaPoint();
    /// False when the pool has no spawn point to go to.
    bool goHome(ShipAgent& ship) const;
    void homeReached(const Ref<ShipAgent>& ship);

    std::optional<List<Ref<Transform>>> _disabledPoints; ///< collected on first use
};

} // namespace tw
