#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the achievements.
class AchievementsPresenter : public virtual Object {
public:
    AchievementsPresenter();
};

} // namespace tw
