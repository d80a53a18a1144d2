#pragma once

#include "game/notifications/toasts/ToastQueueWaiter.h"

namespace tw {

/// Shows the auto-battle toasts one at a time on the map, while no window or list of the navigation bar is open.
class AutobotNotifiactionQueueWaiter final : public ToastQueueWaiter {
public:
    AutobotNotifiactionQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                                   Ptr<NotificationQueue> queue);

    /// Its strip stands apart from the general toasts and from what the other waiters open, so showing it takes the
    /// idle moment from none of them: they come in the same moment, as when a window closes over both queues.
    Order order() const override { return Order::Ignore; }

private:
    Ref<RectTransform> container(const INotificationQueueProvider& provider) const override;
    bool fitsTheScreen() const override;
    Ref<AbstractNotificationQueueItem> makeToast(const Ref<RectTransform>& container) override;
};

} // namespace tw
