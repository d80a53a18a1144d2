#pragma once

#include "base/Object.h"

namespace tw {

/// A hero card's stamina add-on, as the state behaviour `Recovery` drives it.
class IStaminaRecovery : public virtual Object {
public:
    /// From 0 to 1.
    virtual void setRecovered(float share) = 0;
    /// The add-on tells its card.
    virtual void staminaFinished() = 0;
};

} // namespace tw
