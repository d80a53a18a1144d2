#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

/// Announces that the chat is unlocked, once the game is idle.
class ChatEnabledCompleteWaiter final : public GameModeWatcherInstance {
public:
    explicit ChatEnabledCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher);

    int order() const override { return 7; }

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
