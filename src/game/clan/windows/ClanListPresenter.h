#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the list and search of clans.
class ClanListPresenter : public virtual Object {
public:
    ClanListPresenter();
};

} // namespace tw
