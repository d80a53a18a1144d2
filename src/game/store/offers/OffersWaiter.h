#pragma once

#include "base/Object.h"

namespace tw {

/// Keeps the current offer's icon in the top bar, and opens its window at an idle moment.
class OffersWaiter : public virtual IDisposable {
public:
    void Dispose() override;
};

} // namespace tw
