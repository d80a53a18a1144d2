#pragma once

#include "game/platform/stat/StatEvent.h"
#include "game/platform/stat/StatFieldsName.h"

namespace tw {

/// Sends statistics events. Nothing is queued or retried, and the sender never learns the outcome.
class IStat : public virtual Object {
public:
    /// The fields of the groups are added to the event's own.
    virtual void sendEvent(StatEvent statEvent, const List<FieldGroups>& statGroups) = 0;
    virtual void setProject(const std::string& projectName) = 0;
};

} // namespace tw
