#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/notifications/toasts/NotificationQueueItemData.h"

namespace tw {

/// Shows the auto-battle toasts, one at a time, while no battle is on screen.
class AutobotNotifiactionQueueWaiter final : public GameModeWatcherInstance {
public:
    AutobotNotifiactionQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<NotificationQueue> queue);

    int order() const override { return 12; }

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

    Ptr<NotificationQueue> _queue;
};

} // namespace tw
