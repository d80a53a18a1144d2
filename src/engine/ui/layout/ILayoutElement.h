#pragma once

#include "base/Object.h"

namespace tw {

/// What an object asks for along one axis; a negative number asks for nothing. A group first gives everybody the
/// minimum, then the preferred size, and shares what is left by the flexible weights.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

/// A component with a say in its object's size. Axis 0 is the width and is settled first, so a height may depend on it.
class ILayoutElement : public virtual Object {
public:
    virtual LayoutSizes layoutSizes(int axis) const = 0;
    /// Of the components of one object, the highest that asks for a size has its way.
    virtual int layoutPriority() const { return 0; }
};

} // namespace tw
