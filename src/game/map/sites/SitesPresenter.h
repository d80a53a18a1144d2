#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the list of PvP sites.
class SitesPresenter : public virtual Object {
public:
    SitesPresenter();
};

} // namespace tw
