#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the quest window as it is made.
class QuestsPresenter : public virtual Object {
public:
    QuestsPresenter();
};

} // namespace tw
