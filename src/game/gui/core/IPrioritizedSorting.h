#pragma once

#include "base/Object.h"

namespace tw {

enum class SortingPriority { AlwaysBottom, Lowest, Low, Normal, High, Highest, AlwaysTop };

/// An interface object that declares where it belongs in the drawing order.
class IPrioritizedSorting : public virtual Object {
public:
    virtual SortingPriority sorting() const = 0;
};

} // namespace tw
