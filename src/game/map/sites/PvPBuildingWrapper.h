#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/map/sites/PvPBuildingTemplate.h"

namespace tw {

class IPlayerState;

/// A site's template joined with its state in the player document.
struct PvPBuildingWrapper : Record {
    Ptr<IPlayerState> playerState;
    Ptr<PvPBuildingState> building; // empty while the site is locked for the player
    Ptr<PvPBuildingTemplate> template_;
    std::string inheritedBuildingId; // the site whose place it takes, if any
    Ptr<PvPBuildingTemplate> inheritedTemplate;

    /// A site whose data has not come looks closed.
    Ptr<PvPBuildingData> dataOrClosed() const;
    List<List<Json>> pendingRewards() const;
    bool hasReward() const;
    bool userIsOwner() const;
    /// Neither being reshuffled nor busy.
    bool available() const;
    /// Seconds of the reward period that had passed at the last update. Needs the site's data.
    int timeSpent() const;
};

namespace PvPBuildingStateExtension {
bool userIsOwner(const Ptr<PvPBuildingState>& building, const IPlayerState& playerState);
} // namespace PvPBuildingStateExtension

namespace PvPBuildingUtility {
/// Nothing for an id that the catalogue lacks.
Ptr<PvPBuildingWrapper> getPvPBuilding(const Ptr<IPlayerState>& playerState,
                                       const Ptr<ISimpleLibrary<PvPBuildingTemplate>>& catalogue,
                                       const std::string& buildingType);
} // namespace PvPBuildingUtility

} // namespace tw
