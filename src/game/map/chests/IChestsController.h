#pragma once

#include "game/map/objects/MapObject.h"

namespace tw {

struct MissionWrapper;

/// Releases a region's daily chests period by period, and counts the collected and the lost ones on the server.
class IChestsController : public virtual Object {
public:
    /// Turns the pool's unreleased chests into `Waited`. `regionId` is the region's mission. False, with the pool left
    /// as it is, while the quest of the chests' mission is not running.
    virtual bool updateChestsData(const Ptr<MapObjectPooled<MapObjectChest>>& objects, const std::string& regionId,
                                  const Ptr<MissionWrapper>& missionWrapper) = 0;
};

} // namespace tw
