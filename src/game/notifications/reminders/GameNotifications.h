#pragma once

#include "base/DateTime.h"
#include "game/core/ioc/TheGame.h"
#include "game/platform/reminders/IGameNotifications.h"

namespace tw {

class IGameModel;
class IGameSettings;
class ILocalization;
class ILog;
class INotificationCenter;
class IPlatformTime;
class IServerTime;
struct GOPlayer;

/// Works out the reminders from the player document. They exist only while the game is in the background, and none
/// comes at night unless the player has allowed that.
class GameNotifications final : public IGameNotifications {
public:
    GameNotifications(Ptr<ILog> log, Ptr<INotificationCenter> notificationCenter, Ptr<IPlatformTime> platform,
                      Ptr<IServerTime> serverTime);

    void registerNotifications() override;
    void unregister() override;
    void cancelAllLocalNotifications() override;
    void rescheduleAllNotifications() override;
    void removeAppIconBadgeNumber() override;
    /// Received reminders are not tracked.
    List<std::string> getReceivedNotifications() override { return {}; }
    void clearReceivedNotifications() override {}

private:
    void noteSundayEntry();
    DateTime getWeeklySundayPushTime(DateTime pushDate);

    void rescheduleComeBackNotifications();
    void rescheduleFreeBooster(const GOPlayer& player);
    void rescheduleClan(const GOPlayer& player);
    void rescheduleTournamentNotifications(const GOPlayer& player);
    void tryToAddPreTournamentEnd(DateTime end, int minutes);
    void rescheduleWeeklyNotification(const GOPlayer& player);
    void rescheduleTask(const GOPlayer& player);
    void rescheduleHeroesRecoverNotification(const GOPlayer& player);
    void rescheduleTechTreeUpgradingBuff();
    void rescheduleCouplingTask(const GOPlayer& player);
    void rescheduleBattlePassTask(const GOPlayer& player);
    void rescheduleSubscriptionNotification(const GOPlayer& player);

    /// A minute after a server time stamp, counted from now so that a wrong device clock does not shift it.
    void scheduleAfter(std::int64_t serverTimestamp, const std::string& tag);
    void scheduleIfAhead(std::int64_t serverTimestamp, const std::string& tag);
    void scheduleNotification(bool isUTCTime, DateTime time, const std::string& tag, int addSeconds);
    bool isNight(DateTime datetime, bool isUTC);
    std::string getLocalization(const std::string& key);

    /// The night, in which no reminder comes unless the player allows it.
    TimeSpan silenceModStart;
    TimeSpan silenceModEnd;
    Ptr<ILog> _log;
    Ptr<INotificationCenter> _notificationCenter;
    Ptr<IPlatformTime> _platform;
    Ptr<IServerTime> _serverTime;
    // The rest of what the rules read (settings, texts, the game model, the tournament library, the clan, tech tree
    // and hero models) is looked up on use from the same container; each is one shared instance either way.
    LazyInjection<IGameModel> _gameModel;
    LazyInjection<IGameSettings> _gameSettings;
    LazyInjection<ILocalization> _localization;
};

/// The life-cycle hooks of the reminders.
namespace GameNotificationsInitializer {

/// Registers the device unless the player has said no.
void init();
void onApplicationSuspendHandler();
void onApplicationResumeHandler();

} // namespace GameNotificationsInitializer
} // namespace tw
