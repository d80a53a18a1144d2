#pragma once

#include "base/Event.h"
#include "game/server/models/IServerModel.h"

#include <string>

namespace tw {

struct MapObject;

/// The one source of map objects.
class IMapObjectAggregator : public virtual IServerModel {
public:
    /// Takes the name of an object whose state may have changed.
    Event<const std::string&> onObjectUpdated;

    /// Nothing for a name that is no object of that region.
    virtual Ptr<MapObject> getObject(const std::string& objectName, const std::string& regionMissionId) = 0;
};

} // namespace tw
