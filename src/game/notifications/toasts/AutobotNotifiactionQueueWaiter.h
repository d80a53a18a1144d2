#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/notifications/toasts/NotificationQueueItemData.h"

namespace tw {

class IGUILoader;

/// Shows the auto-battle toasts one at a time whenever no battle is on screen, windows or not.
class AutobotNotifiactionQueueWaiter final : public GameModeWatcherInstance {
public:
    AutobotNotifiactionQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                                   Ptr<NotificationQueue> queue);

    int order() const override { return 12; }

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

    void onShown();
    /// As for the general toasts: a toast lost with its container must not hold up the queue for the rest of the run.
    void reset();
    void watchContainer();

    Ptr<IGUILoader> _loader;
    Ptr<NotificationQueue> _queue;
    bool _showing = false;
};

} // namespace tw
