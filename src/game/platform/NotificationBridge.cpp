/*
 * Schedules and cancels the device's alarms, and obtains the push token. Registration runs in
 * steps: the dependency check answers, the token handler is attached, and the first token detaches
 * it and is announced. Alarms are tracked in a map from id to group, whose size also supplies the
 * next id.
 */
#include "game/platform/NotificationBridge.h"

#include "base/Clock.h"
#include "engine/device/services/OutsideServices.h"
#include "engine/scene/Console.h"

namespace tw {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;

} // namespace

NotificationBridge::NotificationBridge(Ptr<IClock> clock, Ptr<IAlarmService> alarms, Ptr<IPushMessaging> messaging)
    : _clock(std::move(clock)), _alarms(std::move(alarms)), _messaging(std::move(messaging)) {}

void NotificationBridge::registerForRemoteNotifications() {
    _messaging->checkDependencies(bind(this, &NotificationBridge::onDependenciesChecked));
}

void NotificationBridge::unregisterForNotifications() {
    _messaging->onToken.removeAll(this);
}

void NotificationBridge::onDependenciesChecked(const std::string& missing) {
    _dependencyStatus = missing.empty() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    if (_dependencyStatus != DependencyStatus::Available) {
        Console::error("Could not resolve the push service's dependencies: UnavailableMissing " + missing);
        return;
    }
    // Detaching first keeps a repeated registration from leaving two handlers attached.
    unregisterForNotifications();
    _messaging->onToken += bindWeak(this, &NotificationBridge::OnTokenReceived);
}

void NotificationBridge::OnTokenReceived(const std::string& token) {
    // Detached before the announcement, so a later token is ignored until the game registers
    // again.
    unregisterForNotifications();
    _token = token;
    onRemoteNotificationRegistered(token);
}

void NotificationBridge::scheduleNotification(DateTime utcTime, const std::string& message, const std::string& title,
                                              const std::string& group, const std::string& /*tag*/) {
    // Counted, not drawn: an alarm with the id of another would replace it.
    const std::string id = std::to_string(_notificationsGroup.count());
    // Fractions of a second are dropped: 90.7 seconds ahead gives 90000 ms.
    const std::int64_t delay = (utcTime - _clock->utcNow()).wholeSeconds() * kMsPerSecond;
    // The text also serves as the ticker; the reminder neither repeats nor takes itself down.
    if (!_alarms->ScheduleNotification(id, message, title, message, delay, 0, 0)) {
        Console::warning("The device refused the reminder " + id);
    }
    // A refused reminder is entered too, so its id is not used for the next one.
    _notificationsGroup.add(id, group);
}

void NotificationBridge::cancelAllLocalNotifications() {
    // Ids start at 0 again, which is why the alarms are all cancelled with the map.
    _notificationsGroup.clear();
    _alarms->CancelAllAlarms();
}

// The entries stay in the map, because its size gives the next id. With ids 0, 1 and 2, removing
// one would make the next id 2 again and replace that alarm.
void NotificationBridge::cancelAllLocalNotificationsInGroup(const std::string& group) {
    for (const auto& [id, itsGroup] : _notificationsGroup) {
        if (itsGroup == group) {
            _alarms->CancelAlarm(id);
        }
    }
}

} // namespace tw
