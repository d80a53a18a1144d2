#pragma once

#include "base/Event.h"
#include "base/Record.h"

namespace tw {

struct MapObject;
struct PoolObjectData;
struct Position4D;

/// What the device remembers of a region.
struct MissionExtra : Record {
    Ptr<Position4D> cameraPosition;

    TW_RECORD(MissionExtra);
};

/// The map data of the one region that a scene shows. Each region presenter makes its own through
/// `ISmartFactory<IRegionModel>`, and calls `init` before anything but `toRegionId`.
class IRegionModel : public virtual Object {
public:
    /// The aggregator's own event, with the name of an object whose state may have changed.
    virtual Event<const std::string&>& onObjectUpdated() = 0;

    virtual void init(const std::string& regionMissionId) = 0;
    /// The region that opens that mission; empty for none.
    virtual std::string toRegionId(const std::string& regionMissionId) const = 0;

    virtual Ptr<MapObject> getObject(const std::string& objectName) const = 0;
    virtual void saveObjectData(const std::string& objectName, const Ptr<PoolObjectData>& poolData) = 0;
    virtual Ptr<PoolObjectData> getPoolData(const std::string& objectName) const = 0;

    /// Nothing when no camera position was saved; a result always has one.
    virtual Ptr<MissionExtra> getPlayerState() const = 0;
    /// Tells the server to open this region at the next start.
    virtual void savePlayerCurrentMission() = 0;
    virtual void saveCurrentMissionParametersLocal(const MissionExtra& state) = 0;
    /// Writes the region's own file, as the scene ends.
    virtual void pushSavedMissionParameters() = 0;
};

} // namespace tw
