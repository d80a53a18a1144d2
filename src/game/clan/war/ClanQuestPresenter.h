#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the clan quest.
class ClanQuestPresenter : public virtual Object {
public:
    void init();
};

} // namespace tw
