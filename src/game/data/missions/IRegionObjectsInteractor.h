#pragma once

#include "base/Event.h"

namespace tw {

struct MapObject;
struct Position4D;

/// What a tap on a map object does.
class IRegionObjectsInteractor : public virtual Object {
public:
    Event<const Ptr<MapObject>&> onInteracted;
    Event<const Ptr<MapObject>&> onStoppedInteract;

    /// The object that the player is dealing with, if any.
    virtual Ptr<MapObject> currentInteraction() const = 0;
    /// Handles a tap on the object that stands at `position`; false when it is refused.
    virtual bool sceneObjectInteract(const Ptr<MapObject>& data, const Ptr<Position4D>& position) = 0;
    virtual void stopInteraction() = 0;
};

} // namespace tw
