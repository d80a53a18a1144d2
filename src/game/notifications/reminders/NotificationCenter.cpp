/*
 * Forwards requests down to the bridge and passes taps and new tokens back up through the handlers
 * hooked in the constructor. It holds no notification state itself: the token, the disabled flag
 * and the received list are asked of the bridge at each call. The clock serves one path alone,
 * scheduling by local time.
 */
#include "game/notifications/reminders/NotificationCenter.h"

#include "base/Clock.h"
#include "game/platform/NotificationBridge.h"

namespace tw {

// The parameters are moved from before the body runs, so the body must go through the members. The
// bridge is used at once and may not be null.
NotificationCenter::NotificationCenter(Ptr<NotificationBridge> bridge, Ptr<IClock> clock)
    : _bridge(std::move(bridge)), _clock(std::move(clock)) {
    // Weak, or the bridge and the centre would keep each other alive.
    _bridge->onNotificationTapped += bindWeak(this, [this] { onNotificationTapped(); });
    _bridge->onRemoteNotificationRegistered +=
        bindWeak(this, [this](const std::string& token) { onRemoteNotificationRegistered(token); });
}

std::string NotificationCenter::remoteNotificationToken() const {
    return _bridge->remoteNotificationToken();
}

void NotificationCenter::registerLocalNotificationSettings() {
    _bridge->registerLocalNotificationSettings();
}

void NotificationCenter::registerForRemoteNotifications() {
    _bridge->registerForRemoteNotifications();
}

void NotificationCenter::unregisterForNotifications() {
    _bridge->unregisterForNotifications();
}

bool NotificationCenter::isNotificationsDisabled() const {
    return _bridge->isNotificationsDisabled();
}

// No copy is kept here, so what a pop leaves for a later peek is up to the bridge.
std::optional<List<std::string>> NotificationCenter::popNotifications() {
    return _bridge->popNotifications();
}

std::optional<List<std::string>> NotificationCenter::peekNotifications() const {
    return _bridge->peekNotifications();
}

void NotificationCenter::scheduleNotification(DateTime time, const std::string& message, const std::string& title,
                                              const std::string& group, const std::string& tag) {
    // The offset is local time minus UTC, so it is subtracted: 15:00 at an offset of +2 hours goes
    // to the bridge as 13:00.
    _bridge->scheduleNotification(time - _clock->utcOffset(), message, title, group, tag);
}

void NotificationCenter::scheduleNotificationUtc(DateTime utcTime, const std::string& message, const std::string& title,
                                                 const std::string& group, const std::string& tag) {
    // Already UTC; taking the offset off here as well would shift the moment.
    _bridge->scheduleNotification(utcTime, message, title, group, tag);
}

void NotificationCenter::cancelAllLocalNotifications() {
    _bridge->cancelAllLocalNotifications();
}

// Takes the group given when scheduling; no cancel here goes by tag.
void NotificationCenter::cancelAllLocalNotificationsInGroup(const std::string& group) {
    _bridge->cancelAllLocalNotificationsInGroup(group);
}

void NotificationCenter::removeAppIconBadgeNumber() {
    _bridge->removeAppIconBadgeNumber();
}

} // namespace tw
