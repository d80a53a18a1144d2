#pragma once

#include "base/Event.h"
#include "game/map/sites/PvPBuildingWrapper.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// Follows one site. Each user makes its own through `ISmartFactory<IPvPBuildingModel>`, sets the site, and disposes
/// it. The requests block the input; success is reported a tick later, an error at once.
class IPvPBuildingModel : public virtual IServerModel {
public:
    using OnError = Action<const std::string&>;

    /// Takes the name of the server event.
    Event<const std::string&> onPvpBuildingStateChanged;

    virtual const std::string& buildingType() const = 0;
    virtual void setBuildingType(const std::string& id) = 0;
    virtual Ptr<PvPBuildingWrapper> lastState() const = 0;

    virtual void pvpBuildingPreview(Action<> callback, OnError onError) = 0;
    virtual void pvpBuildingRegroup(Action<> callback, OnError onError) = 0;
    virtual void pvpBuildingEnhance(Action<> callback, OnError onError) = 0;
    virtual void pvpBuildingClaimRewards(Action<const Ptr<RecompenseHelper>&> callback, OnError onError) = 0;
};

} // namespace tw
