#pragma once

#include "base/Object.h"

namespace tw {

/// Opens a clan's window.
class ClanPresenter : public virtual Object {
public:
    void showClan();
};

} // namespace tw
