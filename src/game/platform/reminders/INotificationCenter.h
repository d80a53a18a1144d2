#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/List.h"

#include <optional>
#include <string>

namespace tw {

/// The device's notifications: local reminders and remote pushes.
class INotificationCenter : public virtual Object {
public:
    /// A player's tap on one of the game's notifications. Devices that do not tell of it, as this one, never raise it.
    Event<> onNotificationTapped;
    /// With the push token, once for each registration.
    Event<const std::string&> onRemoteNotificationRegistered;

    /// The last push token received; empty when there is none.
    virtual std::string remoteNotificationToken() const = 0;
    /// Asks the player to allow local notifications, where a device wants that asked.
    virtual void registerLocalNotificationSettings() = 0;
    virtual void registerForRemoteNotifications() = 0;
    virtual void unregisterForNotifications() = 0;
    /// Whether the user has switched the game's notifications off in the system.
    virtual bool isNotificationsDisabled() const = 0;

    /// The notifications that arrived while the game was closed, taken out or left in; none where the device keeps no
    /// such list, which is not the same as an empty one.
    virtual std::optional<List<std::string>> popNotifications() = 0;
    virtual std::optional<List<std::string>> peekNotifications() const = 0;

    /// A reminder at a local time of the device. Its group can be cancelled as a whole; the tag is the caller's name
    /// for it.
    virtual void scheduleNotification(DateTime time, const std::string& message, const std::string& title,
                                      const std::string& group, const std::string& tag) = 0;
    virtual void scheduleNotificationUtc(DateTime utcTime, const std::string& message, const std::string& title,
                                         const std::string& group, const std::string& tag) = 0;
    virtual void cancelAllLocalNotifications() = 0;
    virtual void cancelAllLocalNotificationsInGroup(const std::string& group) = 0;
    virtual void removeAppIconBadgeNumber() = 0;
};

} // namespace tw
