#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/gui/core/notices/NotificationQueueItemData.h"

namespace tw {

class AbstractNotificationQueueItem;
class IGUILoader;
class INotificationQueueProvider;
class NotificationQueueProvider;
class RectTransform;

/// What the two toast queues share: one toast at a time on its way in, the next at the first moment after it has said
/// that it came, and a reset when its container is disabled, since the toast then goes with it and never says so.
class ToastQueueWaiter : public GameModeWatcherInstance {
public:
    Order order() const override { return Order::NotificationQueue; }

protected:
    ToastQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                     Ptr<NotificationQueue> queue);

    /// The container of this queue's toasts on the global canvas.
    virtual Ref<RectTransform> container(const INotificationQueueProvider& provider) const = 0;
    /// Whether the game is in a state to show this queue's toasts.
    virtual bool fitsTheScreen() const = 0;
    /// Makes a toast from its template in the container; none when there is no template.
    virtual Ref<AbstractNotificationQueueItem> makeToast(const Ref<RectTransform>& container) = 0;

    /// Called by the kinds once they are made, since it asks them for their container.
    void watchContainer();

    Ptr<IGUILoader> _loader;

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

    void dropWhatIsNoLongerDue();
    void onShown();
    void reset();

    Ptr<NotificationQueue> _queue;
    bool _showing = false;
};

} // namespace tw
