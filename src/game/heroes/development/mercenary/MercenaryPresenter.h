#pragma once

#include "base/Object.h"

namespace tw {

/// Runs the windows of the mercenary market.
class MercenaryPresenter : public virtual Object {
public:
    void openRewardWindow();
    void openMarketList();
};

} // namespace tw
