#pragma once

#include "base/Event.h"
#include "base/Record.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct PvPBuildingTemplate;
struct PvPBuildingWrapper;
struct RecompenseHelper;

/// One card of the sites list.
struct SiteWrapper : Record {
    bool isActive = false; // its region is open
    std::string id;
    std::string inheritedBuildingId;
    Ptr<PvPBuildingTemplate> template_;
    /// Empty for a site that is still locked.
    Ptr<PvPBuildingWrapper> building;
    std::string title;
    std::string description;

    /// Names the site's picture and its place on the map.
    const std::string& placeId() const { return inheritedBuildingId.empty() ? id : inheritedBuildingId; }
};

/// Every site of the catalogue. Each list makes its own through `ISmartFactory<ISitesModel>`, and disposes it.
class ISitesModel : public virtual IServerModel {
public:
    using OnError = Action<const std::string&>;

    Event<> onSiteUpdated;

    /// Built afresh, in the order of their ids. A site that has taken another's place hides that one.
    virtual List<Ptr<SiteWrapper>> sites() const = 0;
    /// Asks the server, once, for news of the closed sites.
    virtual void init() = 0;
    /// `onDone` comes when the preview has been answered.
    virtual void attackPvPBuilding(const std::string& buildingType, Action<> onDone, Action<> onBattleStarted,
                                   OnError onError) = 0;
    virtual void claimReward(const std::string& buildingType, Action<const Ptr<RecompenseHelper>&> onDone,
                             OnError onError) = 0;
};

} // namespace tw
