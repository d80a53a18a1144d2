#pragma once

#include "base/Weak.h"
#include "game/gui/core/notices/INotifiable.h"
#include "game/gui/core/notices/NotificationQueueItemData.h"

namespace tw {

/// The notification store: for each type, the ids that should draw the player's eye (pending) and those that the
/// player has looked at (seen). It tells the badge holders of every change at once, and owns the two toast queues.
///
/// Permanent types mirror the player document: only their processors change them, and marking or removing does nothing.
/// Building the store reads the document, so look it up only once the game has started. A restart replaces it.
class IGUINotificationAggregator : public IDisposable {
public:
    using Ids = List<std::string>;

    /// The holder is updated at once. The store does not keep it alive.
    virtual void addNotifiable(const Weak<INotifiable>& holder, const List<NotificationType>& types) = 0;
    virtual void removeNotifiable(const Weak<INotifiable>& holder) = 0;

    virtual void removeNotifications(NotificationType type) = 0;
    virtual void removeNotification(NotificationType type, const std::string& id) = 0;
    /// Moves the pending ids to the seen ones.
    virtual void seenNotifications(NotificationType type) = 0;

    /// The live pending list, valid as long as the store. After editing it, call `notifyUpdated(type)`.
    virtual Ids& notificationsForType(NotificationType type) = 0;
    /// Replaces the pending ids.
    virtual void notificationsForType(NotificationType type, Ids ids) = 0;
    /// Adds the ids that are neither seen nor pending.
    virtual void notificationsForTypeAdd(NotificationType type, Ids ids) = 0;

    /// A toast of the same type and id as one that still waits is dropped.
    virtual void enqueue(const NotificationQueueItemData& item) = 0;
    virtual void enqueueAutobot(const NotificationQueueItemData& item) = 0;

    /// Adds one pending id, even if it has been seen.
    virtual void notifyUpdated(NotificationType type, const std::string& id) = 0;
    /// Updates the holders of the type, or all holders.
    virtual void notifyUpdated(std::optional<NotificationType> type = {}) = 0;

    /// Both drop the ids that `current` lacks, and tell nobody.
    virtual void removeObsolete(const Ids& current, Ids& saved) = 0;
    virtual void removeObsoleteSeen(const Ids& current, NotificationType type) = 0;
};

/// What is new in a change, in the order of `after`.
namespace GUINotificationAggregatorExtensions {

List<std::string> newValues(const List<std::string>& before, const List<std::string>& after);

template <class Before, class After>
List<std::string> newKeys(const StringMap<Before>& before, const StringMap<After>& after) {
    return newValues(before.keys(), after.keys());
}

} // namespace GUINotificationAggregatorExtensions

} // namespace tw
