#pragma once

#include "base/Object.h"

namespace tw {

/// Something that a driver advances once in every frame.
class ITicktackable : public virtual Object {
public:
    virtual void tickTack() = 0;
};

} // namespace tw
