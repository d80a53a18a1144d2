#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the clan stash.
class ClanStashPresenter : public virtual Object {
public:
    ClanStashPresenter();
};

} // namespace tw
