#pragma once

#include "base/Delegate.h"
#include "base/Object.h"

namespace tw {

struct Position4D;

/// Where an animated move leaves its target on the screen.
enum class TargetScreenPosition { Center, Right, RightZoomed, Zoom };

/// A camera that the player steers. On a region's map a position is the point looked at and, in `w`, the field of view.
class IPlayerCamera : public virtual Object {
public:
    virtual void animateChangePosition(const Ptr<Position4D>& newPosition, float time, Action<> onAnimateComplete,
                                       TargetScreenPosition anchor) = 0;
    /// Forgets the target of the last move, so that the end of an interaction does not zoom back out.
    virtual void clearChangedPosition() = 0;
    virtual void setPosition(const Ptr<Position4D>& position) = 0;
    virtual Ptr<Position4D> getPosition() const = 0;
    /// Where the camera comes to rest once the zoom of an interaction is undone: the position to keep for later.
    virtual Ptr<Position4D> restingPosition() const { return getPosition(); }
    /// While it flies to a target on its own.
    virtual bool isCameraAnimated() const = 0;
};

} // namespace tw
