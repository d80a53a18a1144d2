#pragma once

#include "base/Object.h"

#include <string>

namespace tw {

/// Names this installation to the servers, before they have given the player an id of their own.
class IUserIdentification : public virtual Object {
public:
    virtual std::string getUserId() const = 0;
    // Nothing to save: the id is the device's own and is read from the device each time.
};

} // namespace tw
