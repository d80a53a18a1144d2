#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IEventDispatcher;
class Payload;

/// Announces that the chat is unlocked, at the first idle moment after the player has reached its level.
class ChatEnabledCompleteWaiter final : public GameModeWatcherInstance {
public:
    ChatEnabledCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IEventDispatcher> eventDispatcher);
    void Dispose() override;

    Order order() const override { return Order::RequestHeroComplete; }

private:
    bool needUpdates() override { return true; }
    bool momentCame() override;
    void onMomentCame() override;
    void levelUp(const Payload& level);

    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IDisposable> _subscription;
    bool _isEnabled = true;
};

} // namespace tw
