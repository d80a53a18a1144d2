/*
 * Plans the reminders that the device shows while the game is away, and drops them when the game
 * comes back. On suspend the whole plan is rebuilt from the player's state; on resume it is
 * cancelled. The reschedule methods each work out a moment and pass it on, directly or through
 * scheduleAfter and scheduleIfAhead, to scheduleNotification, which applies the night rule, looks
 * up group and text by tag and calls the notification centre. Server moments mostly go through
 * scheduleAfter, which turns them into device time.
 */
#include "game/notifications/reminders/GameNotifications.h"

#include "base/Clock.h"
#include "base/Fields.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClanModel.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/data/clan/GOClan.h"
#include "game/data/events/Coupling.h"
#include "game/data/events/GOSchedulerEvents.h"
#include "game/data/heroes/HeroTasks.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/settings/IGameSettings.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/store/BattlePass.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/platform/reminders/INotificationCenter.h"
#include "game/quest/WeeklyQuestHelper.h"
#include "game/server/IServerTime.h"

namespace tw {

namespace {

/// Where a kind of reminder is filed and what it says.
struct NotificationInfo {
    std::string group;
    std::string messageLoc;
};

constexpr char LogTag[] = "GameNotifications";
constexpr char GameTitle[] = "Saltmarch";
constexpr char DefaultPushLocalization[] = "push/default";
constexpr char WeeklySundayEntrySavePath[] = "weekly_sunday_entry.json";

// Reminders of one group are cancelled together: clearing the clan group, for example, drops the
// shop, stash and card request reminders at once.
constexpr char ComeBackGroup[] = "ComeBack";
constexpr char HeroesGroup[] = "Heroes";
constexpr char TechTreeGroup[] = "TechTree";
constexpr char SubscribeGroup[] = "Subscribe";
constexpr char TournamentGroup[] = "Tournament";
constexpr char WeeklyGroup[] = "Weekly";
constexpr char TaskGroup[] = "Task";
constexpr char FreeBoosterGroup[] = "FreeBooster";
constexpr char ClanGroup[] = "Clan";
constexpr char EventGroup[] = "Event";
constexpr char BattlePassGroup[] = "BattlePass";

// Localization keys of the messages; getLocalization falls back to the default key where one has
// no text.
constexpr char PlayerDidntStartTheGameForLongTimeKey[] = "push/not_play";
constexpr char StaminaFullyRecoveredKey[] = "push/stamina_fully_recovered";
constexpr char TechTreeBuffUpgraded[] = "push/cabin_upgraded";
constexpr char GetSubscribe[] = "push/subscription_profits";
constexpr char TournamentEndedKey[] = "push/tournament_end";
constexpr char PreTournamentEndedKey60[] = "push/pre_tournament_end_60";
constexpr char WeeklyKey[] = "push/confrontation_sunday";
constexpr char TaskKey[] = "push/task_comleted";
constexpr char FreeCurrencyBoosterKey[] = "push/free_currency_booster";
constexpr char FreeBoosterKey[] = "push/free_booster";
constexpr char ClanShopKey[] = "push/clan_shop_refresh";
constexpr char ClanStashKey[] = "push/clan_salary_available";
constexpr char ClanRequestCooldownKey[] = "push/card_request_available";
constexpr char CouplingKey[] = "push/coupling_task_completed";
constexpr char BattlePassVIPKey[] = "push/vip_battle_pass_completed";

// The reminders' tags, which name them in the log and to the notification centre.
constexpr char kNotPlay3[] = "not_play_3";
constexpr char kNotPlay7[] = "not_play_7";
constexpr char kHeroesRecovered[] = "heroes_recovered";
constexpr char kCabinUpgraded[] = "tech_tree_buff_upgraded";
constexpr char kSubscription[] = "get_subscribe";
constexpr char kTournamentEnd[] = "tournament_end";
constexpr char kPreTournamentEnd[] = "pre_tournament_end";
constexpr char kWeekly[] = "weekly_sunday";
constexpr char kTask[] = "task_complete";
constexpr char kFreeCurrency[] = "free_currency_booster";
constexpr char kFreeBooster[] = "free_booster";
constexpr char kClanShop[] = "clan_shop";
constexpr char kClanStash[] = "clan_stash";
constexpr char kCardRequest[] = "card_request_available";
constexpr char kCoupling[] = "coupling_task_completed";
constexpr char kBattlePass[] = "vip_battle_pass_completed";

// Built on the first call and shared from then on, so it does not depend on the order in which
// static objects are initialised.
const StringMap<NotificationInfo>& NotificationInfoes() {
    // Each tag that is scheduled needs a row here, since scheduleNotification takes both the group
    // and the text from it and logs an error for a tag it cannot find.
    static const StringMap<NotificationInfo> infoes{
        {kNotPlay3, {ComeBackGroup, PlayerDidntStartTheGameForLongTimeKey}},
        {kNotPlay7, {ComeBackGroup, PlayerDidntStartTheGameForLongTimeKey}},
        {kHeroesRecovered, {HeroesGroup, StaminaFullyRecoveredKey}},
        {kCabinUpgraded, {TechTreeGroup, TechTreeBuffUpgraded}},
        {kSubscription, {SubscribeGroup, GetSubscribe}},
        {kTournamentEnd, {TournamentGroup, TournamentEndedKey}},
        {kPreTournamentEnd, {TournamentGroup, PreTournamentEndedKey60}},
        {kWeekly, {WeeklyGroup, WeeklyKey}},
        {kTask, {TaskGroup, TaskKey}},
        {kFreeCurrency, {FreeBoosterGroup, FreeCurrencyBoosterKey}},
        {kFreeBooster, {FreeBoosterGroup, FreeBoosterKey}},
        {kClanShop, {ClanGroup, ClanShopKey}},
        {kClanStash, {ClanGroup, ClanStashKey}},
        {kCardRequest, {ClanGroup, ClanRequestCooldownKey}},
        {kCoupling, {EventGroup, CouplingKey}},
        {kBattlePass, {BattlePassGroup, BattlePassVIPKey}},
    };
    return infoes;
}

/// A reminder comes this long after its moment, so that the server has surely got there.
constexpr int kMarginSeconds = 60;
// Local hour at which the quiet time ends, and also the earliest hour for the Sunday reminder.
constexpr int kNightEndHour = 7;
constexpr int kWeeklyDefaultHour = 12;
constexpr int kDaysInWeek = 7;
constexpr int kTournamentWarningMinutes = 60;
// Added to the warning time, so a warning is planned only if it is itself at least this far ahead.
constexpr int kShortestNoticeMinutes = 15;
constexpr int kSubscriptionReminderHours = 48;
// Enough to carry a time in the night window, midnight to 07:00, to between noon and 19:00. A
// longer window needs this checked again.
constexpr int kHoursToDaylight = 12;

// Saved on the device by noteSundayEntry and read by getWeeklySundayPushTime to choose the hour of
// the weekly reminder.
struct WeeklySundayEntryStorage : Record {
    /// The first start on the last Sunday: local time, counted as if it were UTC.
    std::int64_t lastSundayEntry = 0;
    TW_RECORD(WeeklySundayEntryStorage);
};
TW_FIELDS(WeeklySundayEntryStorage, lastSundayEntry);

} // namespace

GameNotifications::GameNotifications(Ptr<ILog> log, Ptr<INotificationCenter> notificationCenter,
                                     Ptr<IPlatformTime> platform, Ptr<IServerTime> serverTime)
    : silenceModStart(),
      silenceModEnd(TimeSpan::fromHours(kNightEndHour)),
      _log(std::move(log)),
      _notificationCenter(std::move(notificationCenter)),
      _platform(std::move(platform)),
      _serverTime(std::move(serverTime)) {
    // Creating this object counts as a start of the game, which is why the Sunday entry is noted
    // here.
    noteSundayEntry();
}

// Besides registering for local and remote notifications, this clears what was planned earlier, so
// reminders exist again only after the next reschedule.
void GameNotifications::registerNotifications() {
    _notificationCenter->registerLocalNotificationSettings();
    _notificationCenter->registerForRemoteNotifications();
    cancelAllLocalNotifications();
}

void GameNotifications::unregister() {
    _notificationCenter->unregisterForNotifications();
}

void GameNotifications::cancelAllLocalNotifications() {
    _notificationCenter->cancelAllLocalNotifications();
}

void GameNotifications::removeAppIconBadgeNumber() {
    _notificationCenter->removeAppIconBadgeNumber();
}

// Starts from an empty plan, which also covers the methods below that do not clear their own
// group.
void GameNotifications::rescheduleAllNotifications() {
    cancelAllLocalNotifications();
    const Ptr<GameSettingsLocal> settings = _gameSettings->settings();
    // The availability is an optional answer, so comparing with true stops both a refusal and a
    // question not yet answered. The old plan is already cancelled by then, so switching
    // notifications off leaves none behind.
    if (service<IGameController>()->pushNotificationAvailability() != true || !settings->pushInitialize ||
        !settings->pushNotifications) {
        return;
    }
    const Ptr<GOPlayer> known = service<IPlayerState>()->state();
    // An empty player stands in while none is known, so the come-back reminders are still planned.
    const Ptr<GOPlayer> player = known ? known : make<GOPlayer>();
    rescheduleComeBackNotifications();
    // Without heroes the reminders about play are skipped. rescheduleHeroesRecoverNotification
    // relies on this check, as it reads player.heroes without one of its own.
    if (player->heroes && !player->heroes->by_id.empty()) {
        rescheduleFreeBooster(*player);
        rescheduleClan(*player);
        rescheduleTournamentNotifications(*player);
        rescheduleWeeklyNotification(*player);
        rescheduleTask(*player);
        rescheduleHeroesRecoverNotification(*player);
        rescheduleTechTreeUpgradingBuff();
        rescheduleCouplingTask(*player);
        rescheduleBattlePassTask(*player);
    }
    rescheduleSubscriptionNotification(*player);
}

// Keeps the hour of the player's first start on a Sunday, which later becomes the hour of the
// weekly reminder. On other days nothing is touched.
void GameNotifications::noteSundayEntry() {
    const DateTime now = _platform->now();
    if (now.dayOfWeek() != DayOfWeek::Sunday) {
        return;
    }
    const auto stored = _gameModel->localLoad<WeeklySundayEntryStorage>(WeeklySundayEntrySavePath);
    // Dates are compared, not times: after a start at 09:25, one at 18:00 on the same Sunday
    // leaves 09:25 in place, while the next Sunday replaces it.
    if (!stored || DateTime::fromUnixSeconds(stored->lastSundayEntry).date() < now.date()) {
        const auto entry = make<WeeklySundayEntryStorage>();
        entry->lastSundayEntry = now.unixSeconds();
        _gameModel->localSave(entry, WeeklySundayEntrySavePath);
    }
}

// Takes only the date from pushDate. The hour comes from the stored entry, or is noon if there is
// none.
DateTime GameNotifications::getWeeklySundayPushTime(DateTime pushDate) {
    const auto stored = _gameModel->localLoad<WeeklySundayEntryStorage>(WeeklySundayEntrySavePath);
    if (!stored) {
        return pushDate.date().addHours(kWeeklyDefaultHour);
    }
    const DateTime entry = DateTime::fromUnixSeconds(stored->lastSundayEntry);
    // The night window does not wrap over midnight, so only its end can move the time of day.
    return pushDate.date() + std::max(TimeSpan(entry.hour(), entry.minute(), 0), silenceModEnd);
}

// Both moments count from now, so each rebuild pushes them further away. They also keep the
// present time of day: at 02:00 the night rule drops both unless night pushes are enabled.
void GameNotifications::rescheduleComeBackNotifications() {
    _notificationCenter->cancelAllLocalNotificationsInGroup(ComeBackGroup);
    scheduleNotification(false, _platform->now().addDays(3), kNotPlay3, 0);
    scheduleNotification(false, _platform->now().addDays(7), kNotPlay7, 0);
}

// Each quest is looked up among those on cooldown; one that is not there, or whose cooldown has
// already ended, gets no reminder.
void GameNotifications::rescheduleFreeBooster(const GOPlayer& player) {
    for (const auto& [questId, tag] :
         {std::pair("quest_free_reward", kFreeCurrency), {"quest_free_booster", kFreeBooster}}) {
        if (const auto quest = player.quests ? player.quests->on_cooldown.get(questId) : nullptr) {
            scheduleIfAhead(quest->cooldown_end_at(), tag);
        }
    }
}

// The group is cleared before the checks, so a player who has left the clan keeps no clan
// reminders.
void GameNotifications::rescheduleClan(const GOPlayer& player) {
    _notificationCenter->cancelAllLocalNotificationsInGroup(ClanGroup);
    if (!player.clan || !service<IClanModel>()->isDataReceived() || !ClanGOHelper::isPlayerInClan()) {
        return;
    }
    // Both of the clan's times are on the server's local clock.
    const auto timestampOf = [this](DateTime time) { return time.unixSeconds() - _serverTime->serverOffset(); };
    // A clan without a store yields an empty string, which does not parse as a date, so the shop
    // reminder is left out.
    if (const auto shopEnd =
            DateTime::tryParse(player.clan->store ? player.clan->store->ended_at : "", "yyyy-MM-dd HH:mm:ss")) {
        // The text is read as if it were UTC and then corrected by the offset: with an offset of
        // 10800 seconds, 15:00 on the server's clock becomes 12:00 UTC.
        scheduleAfter(timestampOf(*shopEnd), kClanShop);
    }
    // Counted from the server's clock rather than taken as a time of the device: a device in another time zone would
    // otherwise hear of the salary hours before or after it is paid.
    scheduleAfter(timestampOf(ClanGOHelper::getCurrentStashTime()), kClanStash);
    // The cooldown is already a Unix time, so it goes out as a UTC moment without the offset
    // correction used above. Zero or less means there is nothing to wait for.
    if (const std::int64_t cooldownEnd = player.clan->cooldowns.get("clan_hero_exp"); cooldownEnd > 0) {
        scheduleNotification(true, DateTime::fromUnixSeconds(cooldownEnd), kCardRequest, kMarginSeconds);
    }
}

// Plans up to two reminders for each active tournament: one after its end and, if there is time
// enough, a warning before it.
void GameNotifications::rescheduleTournamentNotifications(const GOPlayer& player) {
    if (!player.tournaments) {
        return;
    }
    _notificationCenter->cancelAllLocalNotificationsInGroup(TournamentGroup);
    for (const auto& [id, tournament] : player.tournaments->active) {
        const Ptr<TournamentTemplate> rules = service<ISimpleLibrary<TournamentTemplate>>()->itemById(id);
        if (!tournament || !rules) {
            // The server may run a tournament that this client's data does not know yet; the server's order of
            // the table is no reason to cost the tournaments after it their reminders.
            _log->LogErrorFormat(LogTag, "Tournament with id {0} not available", id);
            continue;
        }
        // The player's data holds only the start; the duration, in seconds, comes from the
        // template, which is why a tournament without one is skipped.
        const DateTime end = DateTime::fromUnixSeconds(tournament->start + rules->duration);
        scheduleNotification(true, end, kTournamentEnd, kMarginSeconds);
        tryToAddPreTournamentEnd(end, kTournamentWarningMinutes);
    }
}

/// A warning so close to the end that it would hardly come before the end itself is left out.
void GameNotifications::tryToAddPreTournamentEnd(DateTime end, int minutes) {
    // With a 60 minute warning the end must be at least 75 minutes away: at 75 the warning comes
    // in 15 minutes, at 74 it is left out.
    if ((end - _platform->nowUtc()).totalMinutes() >= minutes + kShortestNoticeMinutes) {
        scheduleNotification(true, end.addMinutes(-minutes), kPreTournamentEnd, 0);
    }
}

// Planned only if a weekly quest exists and the player has reached its required level.
void GameNotifications::rescheduleWeeklyNotification(const GOPlayer& player) {
    const Ptr<QuestTemplate> quest = WeeklyQuestHelper::getAnyWeeklyQuest();
    if (quest && player.level >= RequirementsHelper::level(quest->reqs)) {
        const DateTime now = _platform->now();
        // With Sunday as day 0, a Wednesday (3) adds four days and a Saturday (6) one. On a Sunday
        // itself it adds seven, so the reminder is for the next one and not for today.
        const DateTime sunday = now.addDays(kDaysInWeek - static_cast<int>(now.dayOfWeek()));
        scheduleNotification(false, getWeeklySundayPushTime(sunday), kWeekly, 0);
    }
}

// Plans one reminder, for the running task that ends first, however many are running.
void GameNotifications::rescheduleTask(const GOPlayer& player) {
    if (!player.hero_tasks) {
        return;
    }
    auto running = player.hero_tasks->active.values().filter(
        [](const auto& task) { return task && task->status == HeroTaskData::Status::run; });
    // Sorted by end time so that front() is the earliest; the check for an empty list must come
    // before it.
    running.sortBy([](const auto& task) { return task->ending_at; });
    if (!running.empty()) {
        scheduleAfter(running.front()->ending_at, kTask);
    }
}

// Waits for the slowest hero, so that the message about full stamina holds for the whole
// collection.
void GameNotifications::rescheduleHeroesRecoverNotification(const GOPlayer& player) {
    _notificationCenter->cancelAllLocalNotificationsInGroup(HeroesGroup);
    std::int64_t longest = 0;
    for (const auto& [id, hero] : player.heroes->by_id) {
        longest = std::max(longest, service<IHeroCollectionModel>()->timeUntilFullStamina(hero));
    }
    // If the heroes need 0, 300 and 1200 seconds, the moment is 1200 seconds from now. If all are
    // full the moment equals now, which scheduleIfAhead rejects.
    scheduleIfAhead(_serverTime->nowTimestamp() + longest, kHeroesRecovered);
}

void GameNotifications::rescheduleTechTreeUpgradingBuff() {
    _notificationCenter->cancelAllLocalNotificationsInGroup(TechTreeGroup);
    std::int64_t completion = 0;
    // The call reports through two channels: the returned id is empty when nothing is being
    // upgraded, and the completion time is written to the argument. Both must be usable.
    if (!service<ITechTreeModel>()->getUpgradingBuff(completion).empty() && completion > 0) {
        scheduleAfter(completion, kCabinUpgraded);
    }
}

// The group is cleared first, so a task that is gone or already over leaves no reminder behind.
void GameNotifications::rescheduleCouplingTask(const GOPlayer& player) {
    _notificationCenter->cancelAllLocalNotificationsInGroup(EventGroup);
    const Ptr<Coupling> coupling = player.scheduler_events ? player.scheduler_events->coupling : nullptr;
    if (coupling && coupling->sended) {
        scheduleIfAhead(coupling->sended->ending_at, kCoupling);
    }
}

// Only a pass with a VIP part that has yet to expire gets a reminder, which comes after the
// expiry.
void GameNotifications::rescheduleBattlePassTask(const GOPlayer& player) {
    _notificationCenter->cancelAllLocalNotificationsInGroup(BattlePassGroup);
    if (player.battle_pass && player.battle_pass->vip) {
        scheduleIfAhead(player.battle_pass->vip->expire_at, kBattlePass);
    }
}

// Takes its moment from the device's clock, 48 hours from now, and not from the date on which the
// subscription expires.
void GameNotifications::rescheduleSubscriptionNotification(const GOPlayer& player) {
    _notificationCenter->cancelAllLocalNotificationsInGroup(SubscribeGroup);
    // The end date is checked as well as the active flag, so a subscription past its end does not
    // count as running.
    const auto isRunning = [this](const Ptr<GOSubscription>& subscription) {
        return subscription && subscription->isActive() && subscription->expired_at > _serverTime->nowTimestamp();
    };
    if (player.subscriptions && player.subscriptions->active.values().any(isRunning)) {
        const DateTime time = _platform->now().addHours(kSubscriptionReminderHours);
        // A time in the night is moved on by 12 hours, say from 02:00 to 14:00, because
        // scheduleNotification would otherwise drop it.
        scheduleNotification(false, isNight(time, false) ? time.addHours(kHoursToDaylight) : time, kSubscription,
                             kMarginSeconds);
    }
}

// Carries over the time remaining rather than the timestamp, so a device clock that is set wrong
// does not shift the reminder. With the server at 1000 and the moment at 1600, it comes 600
// seconds from the device's now, plus the 60 second margin.
void GameNotifications::scheduleAfter(std::int64_t serverTimestamp, const std::string& tag) {
    const auto remaining = static_cast<double>(serverTimestamp - _serverTime->nowTimestamp());
    scheduleNotification(false, _platform->now().addSeconds(remaining), tag, kMarginSeconds);
}

// For moments that may already have passed. The comparison is strict, so a moment equal to the
// server's now is skipped too.
void GameNotifications::scheduleIfAhead(std::int64_t serverTimestamp, const std::string& tag) {
    if (serverTimestamp > _serverTime->nowTimestamp()) {
        scheduleAfter(serverTimestamp, tag);
    }
}

// The path that all reminders take to the notification centre. A time that falls in the night is
// dropped, not postponed, so a caller that wants another hour has to pick it beforehand.
void GameNotifications::scheduleNotification(bool isUTCTime, DateTime time, const std::string& tag, int addSeconds) {
    // The margin is added before the night check, which therefore judges the final time: 06:59:30
    // with 60 seconds added is 07:00:30 and passes.
    time = time.addSeconds(addSeconds);
    if (isNight(time, isUTCTime)) {
        return;
    }
    std::string group;
    std::string message;
    if (const NotificationInfo* info = NotificationInfoes().find(tag)) {
        group = info->group;
        message = getLocalization(info->messageLoc);
    } else {
        _log->LogErrorFormat(LogTag, "There are no notification info for <{0}> tag", tag);
    }
    // The centre has separate calls for UTC and device time, so the flag must match the clock from
    // which the time was built, or the reminder is off by the device's UTC offset.
    if (isUTCTime) {
        _notificationCenter->scheduleNotificationUtc(time, message, GameTitle, group, tag);
    } else {
        _notificationCenter->scheduleNotification(time, message, GameTitle, group, tag);
    }
    _log->LogFormat(LogTag, "Scheduled notification at {0}{1} for: {2}", time.toString(), isUTCTime ? " UTC" : "", tag);
}

// With night pushes enabled no hour counts as night, and nothing is held back.
bool GameNotifications::isNight(DateTime datetime, bool isUTC) {
    if (_gameSettings->settings()->nightPushEnabled) {
        return false;
    }
    // The window is in local hours, so a UTC time is first moved by the device's offset: 23:00 UTC
    // at two hours ahead is 01:00 and counts as night.
    const DateTime local = isUTC ? datetime + service<IClock>()->utcOffset() : datetime;
    // Both bounds are exclusive. A reminder at exactly 07:00 counts as day, and
    // getWeeklySundayPushTime depends on that when it moves an early entry to the window's end.
    const bool night = local.timeOfDay() > silenceModStart && local.timeOfDay() < silenceModEnd;
    _log->LogFormat(LogTag, "Datetime {0} is {1}", local.toString(), night ? "night" : "day");
    return night;
}

// Tries the message's own key, then the default one, and ends with a fixed English text, so the
// result does not depend on the localization being complete.
std::string GameNotifications::getLocalization(const std::string& key) {
    for (const std::string& candidate : {key, std::string(DefaultPushLocalization)}) {
        if (const std::optional<std::string> text = _localization->tryLocalize(candidate)) {
            return *text;
        }
    }
    return "Something exciting has happened in the game!";
}

// Clears the reminders left from the last run, then acts on the player's answer about
// notifications, which can be yes, no or not yet given.
void GameNotificationsInitializer::init() {
    const Ptr<IGameNotifications> notifications = service<IGameNotifications>();
    const Ptr<IGameController> game = service<IGameController>();
    notifications->cancelAllLocalNotifications();
    const std::optional<bool> answer = game->pushNotificationAvailability();
    if (answer == true) {
        notifications->registerNotifications();
    } else if (answer == false) {
        // A refusal also withdraws any registration made while the answer was still yes.
        notifications->unregister();
    } else if (!service<INotificationCenter>()->isNotificationsDisabled()) {
        // With no answer yet, notifications that are not disabled on the device count as a yes,
        // which is saved. If they are disabled the answer stays open and is looked at again at the
        // next init.
        game->setPushNotificationAvailability(true);
        service<IGameSettings>()->save();
    }
}

// The plan is built at this point because it must reflect the player's state as the game is left.
void GameNotificationsInitializer::onApplicationSuspendHandler() {
    service<IGameNotifications>()->rescheduleAllNotifications();
}

// While the game is in front its reminders are not needed; the next suspend builds them anew.
void GameNotificationsInitializer::onApplicationResumeHandler() {
    service<IGameNotifications>()->cancelAllLocalNotifications();
}

} // namespace tw
