#pragma once

#include "base/Ptr.h"

#include <string>

namespace tw {

struct GOMission;

/// Follows one active mission. The game model makes it through `ISmartFactory<IMissionModel>` and owns it.
class IMissionModel : public virtual Object {
public:
    virtual Ptr<GOMission> mission() const = 0;
    virtual void initModel(const Ptr<GOMission>& mission) = 0;
    virtual void shutdown() = 0;

    /// Whether the mission's id holds "@" followed by that name.
    virtual bool isSubmission(const std::string& baseMissionName) const = 0;
};

} // namespace tw
