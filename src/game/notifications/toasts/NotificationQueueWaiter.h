#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/notifications/toasts/NotificationQueueItemData.h"

namespace tw {

class AbstractNotificationQueueItem;
class IGUILoader;

/// Shows the general toasts at idle moments. The next one comes as soon as the last has come in, so they stack.
class NotificationQueueWaiter final : public GameModeWatcherInstance {
public:
    NotificationQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                            Ptr<NotificationQueue> queue);

    int order() const override { return 12; }

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

    void onShown();
    void onToastDestroyed(const Ref<AbstractNotificationQueueItem>& toast);
    /// When the container is disabled its toasts are gone, and the one on its way in will never say it came.
    void reset();
    void watchContainer();

    Ptr<IGUILoader> _loader;
    Ptr<NotificationQueue> _queue;
    bool _showing = false;
};

} // namespace tw
