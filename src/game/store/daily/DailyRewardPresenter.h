#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the list of daily rewards as it is made.
class DailyRewardPresenter : public virtual Object {
public:
    DailyRewardPresenter();
};

} // namespace tw
