#pragma once

#include "game/notifications/toasts/ToastQueueWaiter.h"

namespace tw {

/// Shows the auto-battle toasts one at a time whenever no battle is on screen, windows or not.
class AutobotNotifiactionQueueWaiter final : public ToastQueueWaiter {
public:
    AutobotNotifiactionQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                                   Ptr<NotificationQueue> queue);

private:
    Ref<RectTransform> container(const INotificationQueueProvider& provider) const override;
    bool fitsTheScreen() const override;
    Ref<AbstractNotificationQueueItem> makeToast(const Ref<RectTransform>& container) override;
};

} // namespace tw
