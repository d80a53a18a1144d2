#pragma once

#include "base/Object.h"

#include <string>

namespace tw {

/// Takes the player to a map object from anywhere, and taps it once the game is idle there. False means that there
/// is no such object, and nothing was done.
class IRegionTransporter : public virtual Object {
public:
    virtual bool transportToBoss(const std::string& bossId, const std::string& region) = 0;
    virtual bool transportToPvpBuilding(const std::string& buildingType) = 0;
    virtual bool transportToMainEncounter() = 0;
    virtual bool transportToExtraEncounter() = 0;
    virtual bool transportToPvpShip() = 0;
    virtual void transportToWeekly() = 0;
};

} // namespace tw
