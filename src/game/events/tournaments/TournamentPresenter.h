#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the tournaments.
class TournamentPresenter : public virtual Object {
public:
    TournamentPresenter();
};

} // namespace tw
