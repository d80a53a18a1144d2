#pragma once

#include "base/Weak.h"
#include "game/data/watcher/IGameModeWatcher.h"

namespace tw {

/// The base of a waiter: something that wants to act once the game is idle. Call `init` when the waiter is ready to
/// be asked, and again whenever `needUpdates` may have changed. The watcher keeps it alive until the next restart.
class GameModeWatcherInstance : public IDisposable {
public:
    /// Lower goes first. A waiter that acts ends the round, unless its order is negative.
    virtual int order() const = 0;

    /// A disposed waiter is never asked again.
    void Dispose() override;
    bool disposed() const { return _disposed; }

    void init();

    /// Acts if the moment has come, and tells whether it did.
    bool runWhenPossible();

protected:
    explicit GameModeWatcherInstance(const Ptr<IGameModeWatcher>& gameModeWatcher);

    virtual bool needUpdates() = 0;
    virtual bool momentCame() = 0;
    virtual void onMomentCame() = 0;

    void setSubscribed(bool subscribed);

    const Weak<IGameModeWatcher> _gameModeWatcher;

private:
    bool _disposed = false;
    bool _subscribed = false;
};

} // namespace tw
