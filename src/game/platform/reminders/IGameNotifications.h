#pragma once

#include "base/List.h"

#include <string>

namespace tw {

/// The reminders that the device shows while the game is closed.
class IGameNotifications : public virtual Object {
public:
    /// Asks the device for pushes and starts from no reminder. (`register` is a word of the language.)
    virtual void registerNotifications() = 0;
    virtual void unregister() = 0;
    virtual void cancelAllLocalNotifications() = 0;
    /// Replaces all reminders by those that the player's present state calls for.
    virtual void rescheduleAllNotifications() = 0;
    virtual void removeAppIconBadgeNumber() = 0;
    /// The ids of those through which the player has opened the game.
    virtual List<std::string> getReceivedNotifications() = 0;
    virtual void clearReceivedNotifications() = 0;
};

} // namespace tw
