#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the clan league.
class LeaguePresenter : public virtual Object {
public:
    LeaguePresenter();
};

} // namespace tw
