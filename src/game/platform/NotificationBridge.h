#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/List.h"
#include "base/OrderedMap.h"

#include <optional>
#include <string>

namespace tw {

class IAlarmService;
class IClock;
class IPushMessaging;

/// The bridge to the device's alarms and its push service. The game reaches it only through the notification centre,
/// which also turns local times into the UTC that the bridge takes.
class NotificationBridge final : public virtual Object {
public:
    /// What the push service's check of its dependencies found.
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

    NotificationBridge(Ptr<IClock> clock, Ptr<IAlarmService> alarms, Ptr<IPushMessaging> messaging);

    /// With the push token, once for each registration.
    Event<const std::string&> onRemoteNotificationRegistered;
    /// A player's tap on one of the game's notifications. This device never tells of one.
    Event<> onNotificationTapped;
    // No event for a refused registration: this device reports none, and a failed check of the push service's
    // dependencies is written to the console.

    std::string remoteNotificationToken() const { return _token; }
    /// Unavailable for another reason until the check has answered.
    DependencyStatus dependencyStatus() const { return _dependencyStatus; }

    // The device's alarms need no permission, keep no list of delivered notifications and draw no badge.
    void registerLocalNotificationSettings() {}
    std::optional<List<std::string>> popNotifications() { return std::nullopt; }
    std::optional<List<std::string>> peekNotifications() const { return std::nullopt; }
    void removeAppIconBadgeNumber() {}

    void registerForRemoteNotifications();
    void unregisterForNotifications();
    bool isNotificationsDisabled() const { return false; }

    /// The alarm goes off after the whole seconds from now to the moment; the tag only names it to the caller. The
    /// device's alarms are called from here: they take no accent colour, and the ids are counted here rather than
    /// drawn at random below 1000, where two reminders would often share one and the later would replace the
    /// earlier.
    void scheduleNotification(DateTime utcTime, const std::string& message, const std::string& title,
                              const std::string& group, const std::string& tag);
    void cancelAllLocalNotifications();
    void cancelAllLocalNotificationsInGroup(const std::string& group);

private:
    void onDependenciesChecked(const std::string& missing);
    void OnTokenReceived(const std::string& token);

    Ptr<IClock> _clock;
    Ptr<IAlarmService> _alarms;
    Ptr<IPushMessaging> _messaging;
    std::string _token;
    DependencyStatus _dependencyStatus = DependencyStatus::UnavailableOther;
    /// From an alarm's id to its group.
    StringMap<std::string> _notificationsGroup;
};

} // namespace tw
