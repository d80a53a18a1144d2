#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the clan bosses.
class BossListPresenter : public virtual Object {
public:
    BossListPresenter();
};

} // namespace tw
