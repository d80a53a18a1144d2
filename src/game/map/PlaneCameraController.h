#pragma once

#include "base/Weak.h"

namespace tw {

/// The camera of a region's map.
class PlaneCameraController : public virtual Object {
public:
    /// Nothing outside the map scenes.
    static Ref<PlaneCameraController> instance();

    bool isCameraAnimated() const;
};

} // namespace tw
