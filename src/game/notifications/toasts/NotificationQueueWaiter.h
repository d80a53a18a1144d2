#pragma once

#include "game/notifications/toasts/ToastQueueWaiter.h"

namespace tw {

/// Shows the general toasts at idle moments. The next one comes as soon as the last has come in, so they stack.
class NotificationQueueWaiter final : public ToastQueueWaiter {
public:
    NotificationQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                            Ptr<NotificationQueue> queue);

private:
    Ref<RectTransform> container(const INotificationQueueProvider& provider) const override;
    bool fitsTheScreen() const override;
    Ref<AbstractNotificationQueueItem> makeToast(const Ref<RectTransform>& container) override;

    void onToastDestroyed(const Ref<AbstractNotificationQueueItem>& toast);
};

} // namespace tw
