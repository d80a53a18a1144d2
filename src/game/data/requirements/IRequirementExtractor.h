#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"

namespace tw {

struct Requirement;

/// An event's model, as the lock tooltip of its button and the news feed see it.
class IRequirementExtractor : public virtual Object {
public:
    /// What the player needs to take part; empty when that is unknown.
    virtual List<Ptr<Requirement>> getRequirements() = 0;
};

} // namespace tw
