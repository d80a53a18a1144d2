#pragma once

#include "game/core/threading/WaitObjects.h"
#include "game/data/watcher/GameModeWatcherInstance.h"

#include <optional>

namespace tw {

class IDisposable;
class IEventDispatcher;
class IGUILoader;
class IHomeThreadHelper;
class Payload;

/// Shows a change of the player's rating once the game is idle, so that it never covers a window, a list of the
/// navigation bar, a battle or a camera move. Changes that come before that moment are shown as one, from the first old
/// rating; the label waits for two idle checks in a row, the second at most a second after the first.
class RatingChangedWaiter final : public GameModeWatcherInstance {
public:
    RatingChangedWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> guiLoader,
                        Ptr<IEventDispatcher> eventDispatcher, Ptr<IHomeThreadHelper> homeThread);

    Order order() const override { return Order::RaitingChanges; }
    void Dispose() override;

    const std::optional<int>& initialValue() const { return _initialValue; }
    const std::optional<int>& changedValue() const { return _changedValue; }

private:
    bool needUpdates() override { return true; }
    bool momentCame() override;
    void onMomentCame() override;

    void ratingChanged(const Payload& change);
    Routine retry();

    Ptr<IGUILoader> _guiLoader;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IDisposable> _subscription;
    std::optional<int> _initialValue;
    std::optional<int> _changedValue;
    bool _isMomentCame = false;
};

} // namespace tw
