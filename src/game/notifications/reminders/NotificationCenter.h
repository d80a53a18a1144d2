#pragma once

#include "game/platform/reminders/INotificationCenter.h"

namespace tw {

class IClock;
class NotificationBridge;

/// The game's side of the device's notifications: everything goes to the bridge as it stands, except that a local
/// time becomes UTC first, since the bridge counts every moment from the UTC clock.
class NotificationCenter final : public INotificationCenter {
public:
    NotificationCenter(Ptr<NotificationBridge> bridge, Ptr<IClock> clock);

    std::string remoteNotificationToken() const override;
    void registerLocalNotificationSettings() override;
    void registerForRemoteNotifications() override;
    void unregisterForNotifications() override;
    bool isNotificationsDisabled() const override;
    std::optional<List<std::string>> popNotifications() override;
    std::optional<List<std::string>> peekNotifications() const override;
    void scheduleNotification(DateTime time, const std::string& message, const std::string& title,
                              const std::string& group, const std::string& tag) override;
    void scheduleNotificationUtc(DateTime utcTime, const std::string& message, const std::string& title,
                                 const std::string& group, const std::string& tag) override;
    void cancelAllLocalNotifications() override;
    void cancelAllLocalNotificationsInGroup(const std::string& group) override;
    void removeAppIconBadgeNumber() override;

private:
    Ptr<NotificationBridge> _bridge;
    Ptr<IClock> _clock;
};

} // namespace tw
