#pragma once

#include "base/OrderedMap.h"
#include "game/platform/reminders/INotificationCenter.h"

namespace tw {

class IAlarmService;
class IClock;
class IPushMessaging;

/// The notification centre over the device's alarms and its push service.
class NotificationBridge final : public INotificationCenter {
public:
    /// What the push service's check of its dependencies found.
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

    NotificationBridge(Ptr<IClock> clock, Ptr<IAlarmService> alarms, Ptr<IPushMessaging> messaging);

    std::string remoteNotificationToken() const override { return _token; }
    /// Unavailable for another reason until the check has answered.
    DependencyStatus dependencyStatus() const { return _dependencyStatus; }

    // The device's alarms need no permission, keep no list of delivered notifications and draw no badge.
    void registerLocalNotificationSettings() override {}
    std::optional<List<std::string>> popNotifications() override { return std::nullopt; }
    std::optional<List<std::string>> peekNotifications() const override { return std::nullopt; }
    void removeAppIconBadgeNumber() override {}

    void registerForRemoteNotifications() override;
    void unregisterForNotifications() override;
    bool isNotificationsDisabled() const override { return false; }

    void scheduleNotification(DateTime time, const std::string& message, const std::string& title,
                              const std::string& group) override;
    void scheduleNotificationUtc(DateTime utcTime, const std::string& message, const std::string& title,
                                 const std::string& group) override;
    void cancelAllLocalNotifications() override;
    void cancelAllLocalNotificationsInGroup(const std::string& group) override;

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
