#pragma once

#include "game/gui/core/notices/IGUINotificationAggregator.h"

namespace tw {

class GameModeWatcherInstance;
class IApplicationBehaviour;
class IGameModel;
class ILog;
class IPlayerState;

/// The save file. Its maps go from the name of a type to its ids.
struct NotificationSaves : Record {
    StringMap<List<std::string>> list;
    StringMap<List<std::string>> seen;
    std::optional<std::string> weekly_faction; ///< the last one announced
    std::int64_t playerId = 0;

    TW_RECORD(NotificationSaves);
};

/// It reads its file when built, and writes it when disposed and when the application quits.
class GUINotificationAggregator final : public IGUINotificationAggregator {
public:
    static constexpr char LogTag[] = "GUINotificationAggregator";
    static constexpr char NotificationsSaveFile[] = "notifications.json";

    GUINotificationAggregator(Ptr<ILog> log, Ptr<IApplicationBehaviour> applicationBehaviour,
                              Ptr<IPlayerState> playerState, Ptr<IGameModel> gameModel);

    void Dispose() override;

    void addNotifiable(const Weak<INotifiable>& holder, const List<NotificationType>& types) override;
    void removeNotifiable(const Weak<INotifiable>& holder) override;
    void removeNotifications(NotificationType type) override;
    void removeNotification(NotificationType type, const std::string& id) override;
    void seenNotifications(NotificationType type) override;
    Ids& notificationsForType(NotificationType type) override;
    void notificationsForType(NotificationType type, Ids ids) override;
    void notificationsForTypeAdd(NotificationType type, Ids ids) override;
    void enqueue(const NotificationQueueItemData& item) override;
    void enqueueAutobot(const NotificationQueueItemData& item) override;
    void notifyUpdated(NotificationType type, const std::string& id) override;
    void notifyUpdated(std::optional<NotificationType> type = {}) override;
    void removeObsolete(const Ids& current, Ids& saved) override;
    void removeObsoleteSeen(const Ids& current, NotificationType type) override;

private:
    struct Holder {
        Weak<INotifiable> notifiable;
        List<NotificationType> types;
    };

    void loadNotifications();
    NotificationMap readSaved(const StringMap<Ids>& saved) const;
    void saveNotifications();
    void dropObsolete();
    void checkHeroes();
    void checkWeekly();

    void announceReplaced(NotificationType type);
    void updateNotifiable(const Holder& holder);
    /// Drops the types that a set global flag hides.
    void removeLocked(NotificationMap& notifications) const;
    void enqueueTo(NotificationQueue& queue, GameModeWatcherInstance& waiter, const NotificationQueueItemData& item);

    Ptr<ILog> _log;
    Ptr<IApplicationBehaviour> _applicationBehaviour;
    Ptr<IPlayerState> _playerState;
    Ptr<IGameModel> _gameModel;

    List<Holder> _notifiables;
    /// The types that have a pending entry, which may be empty.
    List<NotificationType> _pendingTypes;
    /// A list is emptied but never dropped, because processors hold references to it.
    OrderedMap<NotificationType, Ptr<SharedList<std::string>>> _list;
    NotificationMap _seen;
    Ptr<NotificationSaves> _saved;

    Ptr<NotificationQueue> _generalQueue = make<NotificationQueue>();
    Ptr<NotificationQueue> _autobotQueue = make<NotificationQueue>();
    Ptr<GameModeWatcherInstance> _generalQueueWaiter;
    Ptr<GameModeWatcherInstance> _autobotQueueWaiter;
};

} // namespace tw
