#pragma once

#include "base/Object.h"

namespace tw {

/// Opens a player's profile.
class ProfilePresenter : public virtual Object {
public:
    explicit ProfilePresenter(const std::string& userId);
};

} // namespace tw
