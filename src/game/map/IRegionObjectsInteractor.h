#pragma once

#include "base/Event.h"

namespace tw {

struct MapObject;

/// What a tap on a map object does.
class IRegionObjectsInteractor : public virtual Object {
public:
    Event<const Ptr<MapObject>&> onInteracted;
    Event<const Ptr<MapObject>&> onStoppedInteract;

    /// The object that the player is dealing with, if any.
    virtual Ptr<MapObject> currentInteraction() const = 0;
    virtual void stopInteraction() = 0;
};

} // namespace tw
