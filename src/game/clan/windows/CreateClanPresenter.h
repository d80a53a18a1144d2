#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the founding of a clan.
class CreateClanPresenter : public virtual Object {
public:
    CreateClanPresenter();
};

} // namespace tw
