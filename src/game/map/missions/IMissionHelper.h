#pragma once

#include "base/Delegate.h"
#include "game/map/missions/MissionWrapper.h"

namespace tw {

/// Finds missions. They form a tree of two levels by name: "cove@sc_region_1" is a child of "sc_region_1".
/// A mission that the catalogue lacks gives nothing, and is left out of lists.
class IMissionHelper : public virtual Object {
public:
    virtual Ptr<MissionWrapper> getMission(const std::string& missionId) const = 0;
    /// The first of the catalogue whose id passes.
    virtual Ptr<MissionWrapper> getMission(const Delegate<bool(const std::string&)>& predicate) const = 0;
    virtual Ptr<MissionWrapper> getActiveMission(const std::string& missionId) const = 0;
    virtual Ptr<MissionWrapper> getActiveMissionWithEpisode(const std::string& episodeName) const = 0;

    /// In the order of the catalogue, and of the player's active missions.
    virtual List<Ptr<MissionWrapper>> getAllChildMissions(const std::string& parentMissionId) const = 0;
    virtual List<Ptr<MissionWrapper>> getActiveChildMissions(const std::string& parentMissionId) const = 0;
};

} // namespace tw
