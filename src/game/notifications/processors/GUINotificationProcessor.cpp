/*
 * Gives the notification processors their shared steps: queueing toasts, following a path of the
 * state, and keeping a badge's ids in line with what is current. Everything goes through the one
 * aggregator, which holds the pending and the seen ids.
 */
#include "game/notifications/processors/GUINotificationProcessor.h"

#include "base/Json.h"
#include "game/core/json/MergeObject.h"

namespace tw {

List<std::string> GUINotificationProcessor::changedKeys(const Json& change) {
    List<std::string> keys;
    // A change that is no object, such as a null, has no keys to name.
    if (!change.isObject()) {
        return keys;
    }
    for (const std::string& key : change.keys()) {
        keys.push_back(std::string(MergeObject::getFieldName(key)));
    }
    return keys;
}

void GUINotificationProcessor::toast(NotificationQueueItemData::Type type, std::optional<std::string> id) {
    _guiNotificationAggregator->enqueue({.type = type, .id = std::move(id)});
}

void GUINotificationProcessor::toastWhileDue(NotificationQueueItemData::Type type, std::string id,
                                             Delegate<bool()> stillDue) {
    _guiNotificationAggregator->enqueue({.type = type, .id = std::move(id), .stillDue = std::move(stillDue)});
}

void GUINotificationProcessor::followAndRun(const std::string& path, const Tracker& handler) {
    stateChangeTrack(path, handler);
    // This first run passes an empty key and a null change, so the handler must work from the
    // state and not from its arguments.
    handler(std::string(), Json());
}

void GUINotificationProcessor::badgeWhileCurrent(NotificationType type, const List<std::string>& current,
                                                 const List<std::string>& fresh) {
    _guiNotificationAggregator->notificationsForTypeAdd(type, fresh);
    // A reference to the aggregator's own list, so the removal below works in place and the count
    // shows whether anything went.
    List<std::string>& pending = _guiNotificationAggregator->notificationsForType(type);
    const int before = pending.count();
    _guiNotificationAggregator->removeObsolete(current, pending);
    if (pending.count() != before) {
        _guiNotificationAggregator->notifyUpdated(type);
    }
    // Once forgotten as seen, an id that becomes current again can raise the badge again.
    _guiNotificationAggregator->removeObsoleteSeen(current, type);
}

} // namespace tw
