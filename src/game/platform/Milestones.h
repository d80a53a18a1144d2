#pragma once

#include "base/Delegate.h"
#include "base/OrderedMap.h"

namespace tw {

class IAnalyticsService;

/// How one of the game's milestones is told to one outside service.
struct Milestone {
    const char* busEvent;
    /// Both empty for the custom event, whose name comes as the bus event's parameter.
    std::string logLine;
    std::string eventName;
    StringMap<std::string> values;
};

/// From now on logs each milestone, and reports it when the game runs against the production server.
void forwardMilestones(const char* logTag, const Ptr<IAnalyticsService>& receiver, const List<Milestone>& milestones);

} // namespace tw
