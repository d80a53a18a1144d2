#pragma once

#include "base/DateTime.h"
#include "base/Event.h"

#include <string>

namespace tw {

/// The device's notifications: local reminders and remote pushes.
class INotificationCenter : public virtual Object {
public:
    /// With the push token, once for each registration.
    Event<const std::string&> onRemoteNotificationRegistered;

    /// The last push token received; empty when there is none.
    virtual std::string remoteNotificationToken() const = 0;
    virtual void registerForRemoteNotifications() = 0;
    virtual void unregisterForNotifications() = 0;
    /// Whether the user has switched the game's notifications off in the system.
    virtual bool isNotificationsDisabled() const = 0;

    /// A reminder at a local time of the device. Its group can be cancelled as a whole.
    virtual void scheduleNotification(DateTime time, const std::string& message, const std::string& title,
                                      const std::string& group) = 0;
    virtual void scheduleNotificationUtc(DateTime utcTime, const std::string& message, const std::string& title,
                                         const std::string& group) = 0;
    virtual void cancelAllLocalNotifications() = 0;
    virtual void cancelAllLocalNotificationsInGroup(const std::string& group) = 0;
};

} // namespace tw
