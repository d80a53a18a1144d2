#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the battle pass.
class BattlePassPresenter : public virtual Object {
public:
    void show();
};

} // namespace tw
