#pragma once

#include "base/Object.h"

#include <optional>
#include <string>

namespace tw {

/// The player's own profile, and the requests that change it.
class IProfileModel : public virtual Object {
public:
    virtual void setProfileSettings(bool profileVisible, bool searchLocked, bool showClanTag, bool showVIP,
                                    const std::optional<std::string>& locale) = 0;
    virtual void setPushSettings(bool nightBlock, bool disable) = 0;
};

} // namespace tw
