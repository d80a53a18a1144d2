#pragma once

#include "base/Weak.h"
#include "game/data/watcher/IGameModeWatcher.h"

namespace tw {

/// When a waiter is asked at an idle moment: lower goes first, and `Ignore` never ends the round.
enum class Order {
    Ignore = -1,
    Boosters,
    LevelUp,
    CutsceneTalk,
    RegionComplete,
    ClanWarComplete,
    RateUs,
    Offers,
    RequestHeroComplete,
    CameraFly,
    SubscribePromo,
    Transporter,
    RaitingChanges,
    NotificationQueue,
    OpenSitesWindow,
};

/// The base of a waiter: something that wants to act once the game is idle. Call `init` when the waiter is ready to
/// be asked, and again whenever `needUpdates` may have changed. The watcher keeps it alive until the next restart.
class GameModeWatcherInstance : public IDisposable {
public:
    /// A waiter that acts ends the round, unless its order is below `Boosters`.
    virtual Order order() const = 0;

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
