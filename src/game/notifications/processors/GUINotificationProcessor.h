#pragma once

#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/server/models/ServerModel.h"

namespace tw {

/// The base of the models that turn changes of the player's state into badges and toasts. They follow the document
/// with `stateChangeTrack`, and live for one run of the game; `notificationProcessorTypes` lists them. Disposing one
/// ends its trackers; a processor that listens to the bus or to a model also drops those subscriptions.
class GUINotificationProcessor : public ServerModel {
protected:
    GUINotificationProcessor(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server)
        : ServerModel(std::move(log), std::move(server)), _guiNotificationAggregator(std::move(aggregator)) {}

    /// The keys of a change, without their merge commands, in the order of the change.
    static List<std::string> changedKeys(const Json& change);

    void toast(NotificationQueueItemData::Type type, std::optional<std::string> id = {});
    /// A toast that asks the player to do something; it is dropped unshown once `stillDue` says that is done.
    void toastWhileDue(NotificationQueueItemData::Type type, std::string id, Delegate<bool()> stillDue);

    /// For badges that are worked out from the document as it stands: after each change of the path, and once now.
    void followAndRun(const std::string& path, const Tracker& handler);

    /// For badges of things that come and go: adds the fresh ids that the player has not seen, and forgets, pending
    /// or seen, every id that is no longer current.
    void badgeWhileCurrent(NotificationType type, const List<std::string>& current, const List<std::string>& fresh);

    const Ptr<IGUINotificationAggregator> _guiNotificationAggregator;
};

} // namespace tw
