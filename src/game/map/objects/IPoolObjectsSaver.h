#pragma once

#include "base/Record.h"

namespace tw {

/// Where a spawned chest or ship stands.
struct PoolObjectData : Record {
    std::string parentName; // its spawn point
};

/// Remembers the places of spawned objects between visits to a region, in memory only.
class IPoolObjectsSaver : public virtual Object {
public:
    virtual void saveObjectData(const std::string& regionName, const std::string& name,
                                const Ptr<PoolObjectData>& data) = 0;
    virtual Ptr<PoolObjectData> getObjectData(const std::string& regionName, const std::string& name) const = 0;
    /// Forgets everything.
    virtual void shutdown() = 0;
};

} // namespace tw
