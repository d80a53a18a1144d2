#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the heroes' tasks.
class HeroTasksPresenter : public virtual Object {
public:
    HeroTasksPresenter();
};

} // namespace tw
