// The controller of the running game.
#pragma once

#include "base/Object.h"

#include <optional>
#include <string>

namespace tw {

class IGameController : public virtual Object {
public:
    /// The id that the server gave the player; empty before the login.
    virtual std::string userId() const = 0;
    /// Absent until the player has chosen whether to allow push notifications.
    virtual std::optional<bool> pushNotificationAvailability() const = 0;
};

} // namespace tw
