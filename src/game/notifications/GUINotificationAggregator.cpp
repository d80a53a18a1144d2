/*
 * Keeps, for each notification type, the ids still pending and the ids already seen, and pushes
 * the pending ones to subscribed holders. Changes to the pending lists end in notifyUpdated(),
 * which gives each interested holder a map of its types, less those hidden by a global flag. Both
 * sets are restored from a local file at construction, cleaned against the player's state, and
 * written back on quit and on disposal. Apart from that, two queues collect toast items and start
 * their waiters. The rule throughout is that a type in _pendingTypes has a list in _list, while a
 * list may outlive its pending entry.
 */
#include "game/notifications/GUINotificationAggregator.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/missions/GOMission.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/notifications/toasts/AutobotNotifiactionQueueWaiter.h"
#include "game/notifications/toasts/NotificationQueueWaiter.h"
#include "game/quest/WeeklyQuestHelper.h"

#include <unordered_set>

namespace tw {

TW_FIELDS(NotificationSaves, list, seen, weekly_faction, playerId);

namespace {

using Ids = IGUINotificationAggregator::Ids;
using enum NotificationType;

constexpr char kWeeklyId[] = "weekly";
constexpr char kBossMissionPrefix[] = "landmark";

// These types are not saved, and the remove and seen calls pass over them. They change when their
// ids are replaced through notificationsForType().
constexpr NotificationType PermanentNotifications[] = {
    TournamentFinished, QuestFinished,    AchievementFinished, HeroUnlock,        HeroUpgrade,
    PvPBuildingReward,  DailyRewardClaim, DailyRewardBuy,      SocialSupportDesk, HeroTaskClaim};
// Not saved either, but unlike the permanent types these can be removed and marked as seen.
constexpr NotificationType DontSaveNotifications[] = {ClanStash, AutoBotLog};

/// While its flag is set, a type is hidden from the badges. The table sits with the store, its only reader, rather
/// than with the badge helpers.
constexpr std::pair<GlobalFlags, NotificationType> NotificationLock[] = {
    {GlobalFlags::pvp_tournaments_lock, TournamentNew},
    {GlobalFlags::pvp_tournaments_lock, TournamentFinished},
    {GlobalFlags::pvp_tournaments_lock, TournamentPlaceDown},
    {GlobalFlags::quests_lock, BattlePassNew},
    {GlobalFlags::quests_lock, BattlePassFinished},
    {GlobalFlags::quests_lock, BattlePassGoalFinished},
    {GlobalFlags::achievements_lock, AchievementFinished},
    {GlobalFlags::hero_tasks_lock, HeroTaskNew},
    {GlobalFlags::hero_tasks_lock, HeroTaskClaim},
};

template <std::size_t kCount>
bool isAmong(NotificationType type, const NotificationType (&types)[kCount]) {
    // The size is deduced from the array, so a type added to either table needs no change here.
    return std::find(types, types + kCount, type) != types + kCount;
}

bool isPermanent(NotificationType type) {
    return isAmong(type, PermanentNotifications);
}

bool isSaved(NotificationType type) {
    return !isPermanent(type) && !isAmong(type, DontSaveNotifications);
}

void writeSaved(StringMap<Ids>& saved, NotificationType type, const Ids& ids) {
    if (isSaved(type) && !ids.empty()) {
        // The enumerator's name is the key in the file: once renamed, its old entries are reported
        // as unknown at the next load. Empty lists are left out, so a type without ids is simply
        // absent after a restart.
        saved.set(enumName(type), ids);
    }
}

Ids heroIds(const GOPlayer& player) {
    return player.heroes ? player.heroes->by_id.keys() : Ids();
}

Ids activeBossEpisodes(const GOPlayer& player) {
    Ids episodes;
    if (!player.missions) {
        return episodes;
    }
    for (const auto& [id, mission] : player.missions->active) {
        // Only the first active episode of a mission counts. A mission whose id starts with
        // "landmark" and has episodes e1 and e2 active yields e1; a null mission or one without
        // active episodes yields nothing.
        if (id.starts_with(kBossMissionPrefix) && mission && !mission->active_episodes.empty()) {
            episodes.push_back(mission->active_episodes.front());
        }
    }
    return episodes;
}

} // namespace

// Called on every change of the heroes: a search of `before` for each id would grow with the square of the roster.
Ids GUINotificationAggregatorExtensions::newValues(const Ids& before, const Ids& after) {
    // The set holds views into `before`, which outlives it here. The result keeps the order of
    // `after`: before [a, b] and after [b, c] give [c].
    const std::unordered_set<std::string_view> known(before.begin(), before.end());
    return after.filter([&](const std::string& id) { return !known.contains(id); });
}

// The queues are declared ahead of the waiters in the class, so they exist by the time the waiters
// receive them. Loading comes first, because the later steps prune and compare what was loaded.
// The player's state is dereferenced on the way and must already be available.
GUINotificationAggregator::GUINotificationAggregator(Ptr<ILog> log, Ptr<IApplicationBehaviour> applicationBehaviour,
                                                     Ptr<IPlayerState> playerState, Ptr<IGameModel> gameModel)
    : _log(std::move(log)),
      _applicationBehaviour(std::move(applicationBehaviour)),
      // The toast waiters take the idle-moment watcher and the template loader from the container themselves.
      _playerState(std::move(playerState)),
      _gameModel(std::move(gameModel)),
      _generalQueueWaiter(IoCHelper::instantiate<NotificationQueueWaiter>(_generalQueue)),
      _autobotQueueWaiter(IoCHelper::instantiate<AutobotNotifiactionQueueWaiter>(_autobotQueue)) {
    loadNotifications();
    dropObsolete();
    checkHeroes();
    checkWeekly();
    _applicationBehaviour->onQuit += bindWeak(this, &GUINotificationAggregator::saveNotifications);
}

void GUINotificationAggregator::Dispose() {
    // The quit handler goes first, so a later quit cannot save through a disposed object. Saving
    // twice, on quit and then here, does no harm, since the file's contents are rebuilt each time.
    _applicationBehaviour->onQuit.removeAll(this);
    _generalQueueWaiter->Dispose();
    _autobotQueueWaiter->Dispose();
    saveNotifications();
}

void GUINotificationAggregator::loadNotifications() {
    _saved = _gameModel->localLoad<NotificationSaves>(NotificationsSaveFile);
    // Notifications belong to one player. A save of another player is discarded whole, including
    // its seen ids and weekly faction. From here on _saved is never null.
    if (!_saved || _saved->playerId != _playerState->playerId()) {
        _saved = make<NotificationSaves>();
        _saved->playerId = _playerState->playerId();
    }
    for (const auto& [type, ids] : readSaved(_saved->list)) {
        // Written straight into the list without an announcement: during construction there are no
        // holders to tell.
        notificationsForType(type) = ids;
    }
    _seen = readSaved(_saved->seen);
}

NotificationMap GUINotificationAggregator::readSaved(const StringMap<Ids>& saved) const {
    NotificationMap result;
    for (const auto& [name, ids] : saved) {
        // Unknown names are logged and skipped, so a single bad key does not cost the rest of the
        // file. Types that are no longer saved are skipped silently.
        const std::optional<NotificationType> type = enumFromName<NotificationType>(name, true);
        if (!type) {
            _log->LogErrorFormat(LogTag, "unknown notifications key '{0}' in save file", name);
        } else if (isSaved(*type)) {
            if (result.contains(*type)) {
                _log->LogErrorFormat(LogTag, "duplicate notifications key '{0}' in save file", *type);
            }
            // If two keys lead to the same type, the later one wins.
            result.set(*type, ids);
        }
    }
    return result;
}

void GUINotificationAggregator::saveNotifications() {
    _log->Log(LogTag, "Saving notifications...");
    // Cleared before filling, so that types emptied since the load disappear from the file.
    _saved->list.clear();
    _saved->seen.clear();
    for (const NotificationType type : _pendingTypes) {
        writeSaved(_saved->list, type, *_list.at(type));
    }
    for (const auto& [type, ids] : _seen) {
        writeSaved(_saved->seen, type, ids);
    }
    _gameModel->localSave(_saved, NotificationsSaveFile);
}

void GUINotificationAggregator::dropObsolete() {
    const Ptr<GOPlayer> player = _playerState->state();
    // For bosses the pending ids themselves are pruned. For quests and heroes below it is the seen
    // ids, and only while the type has something pending.
    removeObsolete(activeBossEpisodes(*player), notificationsForType(RegionBoss));
    if (!notificationsForType(QuestNew).empty()) {
        removeObsoleteSeen(player->quests ? player->quests->current.keys() : Ids(), QuestNew);
    }
    // This has to run before checkHeroes(), which empties the pending heroes and would make this
    // test fail.
    if (!notificationsForType(HeroNew).empty()) {
        removeObsoleteSeen(heroIds(*player), HeroNew);
    }
}

/// The heroes of a first start never count as new, and no hero is still new after a restart.
void GUINotificationAggregator::checkHeroes() {
    // No seen entry marks a first start. The current roster is then added and at once marked as
    // seen, which moves it into _seen, so that only heroes gained later can count as new.
    if (!_seen.contains(HeroNew)) {
        notificationsForTypeAdd(HeroNew, heroIds(*_playerState->state()));
        seenNotifications(HeroNew);
    }
    removeNotifications(HeroNew);
}

void GUINotificationAggregator::checkWeekly() {
    bool finished = false;
    const auto faction =
        WeeklyQuestHelper::getCurrentWeeklyFaction(WeeklyQuestHelper::getOrderedWeeklyFactions(), finished);
    // With no faction, or with its quest finished, any weekly notice is withdrawn. With the
    // faction already announced, neither branch runs and whatever was loaded stays: pending if it
    // was still unread, absent otherwise.
    if (!faction || finished) {
        notificationsForType(Weekly, {});
    } else if (const std::string name = toString(faction); name != _saved->weekly_faction) {
        _saved->weekly_faction = name;
        // Added by id and not through notificationsForTypeAdd(), which filters out seen ids. The
        // id is the same for every faction, so once seen it would hold back the notice for the
        // next one.
        notifyUpdated(Weekly, kWeeklyId);
    }
}

// The holder must be alive, since it is updated right away with the current state instead of
// waiting for the next change. Subscribing twice is logged, and the new types replace the old ones
// without a second entry.
void GUINotificationAggregator::addNotifiable(const Weak<INotifiable>& holder, const List<NotificationType>& types) {
    const int index = _notifiables.findIndex([&](const Holder& known) { return known.notifiable == holder; });
    if (index >= 0) {
        _log->LogErrorFormat(LogTag, "the '{0}' Notifiable is subscribing again!", holder->notifiableName());
        _notifiables[index].types = types;
    } else {
        _notifiables.push_back({holder, types});
    }
    updateNotifiable({holder, types});
}

void GUINotificationAggregator::removeNotifiable(const Weak<INotifiable>& holder) {
    // Entries whose holder has since been destroyed are swept out on the same pass.
    _notifiables.removeIf([&](const Holder& known) { return !known.notifiable || known.notifiable == holder; });
}

void GUINotificationAggregator::removeNotifications(NotificationType type) {
    if (!isPermanent(type) && _pendingTypes.contains(type)) {
        _log->LogFormat(LogTag, "removing all notifications for type '{0}'", type);
        notificationsForType(type, {});
    }
}

void GUINotificationAggregator::removeNotification(NotificationType type, const std::string& id) {
    // The checks run in this order because _list.at() relies on the type being pending. Holders
    // are told only if the id was really there.
    if (!isPermanent(type) && _pendingTypes.contains(type) && _list.at(type)->remove(id)) {
        _log->LogFormat(LogTag, "removing notification '{0}' for type '{1}'", id, type);
        notifyUpdated(type);
    }
}

void GUINotificationAggregator::seenNotifications(NotificationType type) {
    if (isPermanent(type) || !_pendingTypes.contains(type)) {
        return;
    }
    _log->LogFormat(LogTag, "seen all notifications for type '{0}'", type);
    Ids& seen = _seen[type];
    // The ids must be copied before the next call, which empties the same list. Seen [a] with
    // pending [a, b] becomes seen [a, b] with nothing pending.
    seen.append(GUINotificationAggregatorExtensions::newValues(seen, *_list.at(type)));
    notificationsForType(type, {});
}

// Asking for a type also registers it as pending, even if its list stays empty. Edits made through
// the returned reference are not announced; whoever makes them has to call notifyUpdated() for the
// type.
Ids& GUINotificationAggregator::notificationsForType(NotificationType type) {
    if (!_pendingTypes.contains(type)) {
        _pendingTypes.push_back(type);
        // A list kept from an earlier time is reused, so references handed out then still point to
        // the live one.
        _list.tryAdd(type, make<SharedList<std::string>>());
    }
    return *_list.at(type);
}

// The ids move into the type's own list rather than the caller's list becoming the entry: the one-argument form hands
// that list out by reference, and whoever holds it must see every replacement. The replacement is taken by value, so
// no caller can keep it and edit it later; the callers build a new list for each call, and every change comes through
// here, where it is announced.
void GUINotificationAggregator::notificationsForType(NotificationType type, Ids ids) {
    if (ids.empty()) {
        // Empty ids withdraw the type. It is announced only if the type was pending, so clearing
        // twice tells the holders once.
        if (_pendingTypes.remove(type)) {
            _list.at(type)->clear();
            announceReplaced(type);
        }
    } else if (Ids& pending = notificationsForType(type); pending != ids) {
        // Reached only when the ids differ, which spares the holders an update without news.
        pending = std::move(ids);
        announceReplaced(type);
    }
}

void GUINotificationAggregator::notificationsForTypeAdd(NotificationType type, Ids ids) {
    if (ids.empty()) {
        return;
    }
    using GUINotificationAggregatorExtensions::newValues;
    // Works on a copy: appending to the live list would make it equal to the replacement, and the
    // change would go unannounced.
    Ids pending = _pendingTypes.contains(type) ? notificationsForType(type) : Ids();
    // Seen ids are dropped first, then those already pending. With seen [a], pending [b] and ids
    // [a, b, c], only c is appended and the list becomes [b, c].
    pending.append(newValues(pending, newValues(_seen.get(type), ids)));
    notificationsForType(type, std::move(pending));
}

void GUINotificationAggregator::announceReplaced(NotificationType type) {
    const Ids& ids = *_list.at(type);
    _log->LogFormat(LogTag, "notifications for '{0}' replaced with '{1}'", type, ids.empty() ? "null" : ids.front());
    notifyUpdated(type);
}

void GUINotificationAggregator::enqueue(const NotificationQueueItemData& item) {
    enqueueTo(*_generalQueue, *_generalQueueWaiter, item);
}

void GUINotificationAggregator::enqueueAutobot(const NotificationQueueItemData& item) {
    enqueueTo(*_autobotQueue, *_autobotQueueWaiter, item);
}

void GUINotificationAggregator::enqueueTo(NotificationQueue& queue, GameModeWatcherInstance& waiter,
                                          const NotificationQueueItemData& item) {
    const auto isSame = [&](const NotificationQueueItemData& other) {
        return other.type == item.type && other.id == item.id;
    };
    // An item counts as a duplicate when both type and id match one still waiting in the same
    // queue. Items without an id are never compared, so several of them may wait together.
    if (item.id && queue.any(isSame)) {
        _log->LogFormat(LogTag, "adding notification '{0}' of '{1}' again! Skipping...", item.id, item.type);
        return;
    }
    queue.push_back(item);
    _log->LogFormat(LogTag, "enqueued '{0}' of '{1}'", item.id, item.type);
    // Started after the push, so that the waiter finds the item in its queue.
    waiter.init();
}

void GUINotificationAggregator::notifyUpdated(NotificationType type, const std::string& id) {
    if (id.empty()) {
        // Adds a single id without consulting _seen. An empty id is refused with an error, and one
        // already pending is ignored without telling the holders.
        _log->LogErrorFormat(LogTag, "received empty notification id for type '{0}'", type);
    } else if (Ids& pending = notificationsForType(type); !pending.contains(id)) {
        _log->LogFormat(LogTag, "adding notification '{0}' for type '{1}'", id, type);
        pending.push_back(id);
        notifyUpdated(type);
    }
}

void GUINotificationAggregator::notifyUpdated(std::optional<NotificationType> type) {
    // Iterates over a snapshot, because a holder may subscribe or unsubscribe while it is being
    // updated. One removed during the loop can therefore still get a last update. Without a type,
    // every living holder is updated.
    for (const Holder& holder : _notifiables.snapshot()) {
        if (holder.notifiable && (!type || holder.types.contains(*type))) {
            updateNotifiable(holder);
        }
    }
}

// A holder gets copies of the lists: holders only read what they get, so a copy serves as well as the live list.
void GUINotificationAggregator::updateNotifiable(const Holder& holder) {
    NotificationMap notifications;
    for (const NotificationType type : _pendingTypes) {
        if (holder.types.contains(type)) {
            // A type that is pending with no ids arrives as an empty list, and one that is not
            // pending is missing from the map, so a holder has to cope with both.
            notifications.set(type, *_list.at(type));
        }
    }
    removeLocked(notifications);
    holder.notifiable->update(notifications);
}

// Hides types from this one map only; the pending ids are kept and show up in the first update
// after the flag is cleared. This class does not watch the flags, so a change of flag alone sends
// nothing.
void GUINotificationAggregator::removeLocked(NotificationMap& notifications) const {
    for (const auto& [flag, hidden] : NotificationLock) {
        if (notifications.contains(hidden) && GOPlayerExtension::getGlobalFlag(_playerState->state(), flag)) {
            notifications.erase(hidden);
        }
    }
}

void GUINotificationAggregator::removeObsolete(const Ids& current, Ids& saved) {
    // Edits the given list in place and tells no holder.
    saved.removeIf([&](const std::string& id) { return !current.contains(id); });
}

void GUINotificationAggregator::removeObsoleteSeen(const Ids& current, NotificationType type) {
    if (Ids* seen = _seen.find(type)) {
        removeObsolete(current, *seen);
        if (seen->empty()) {
            // An emptied entry is removed altogether, so the type then looks as if nothing had
            // ever been seen. For heroes, checkHeroes() takes that for a first start.
            _seen.erase(type);
        }
    }
}

} // namespace tw
