#pragma once

#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

class ListMonitor;

/// A reward that the server has granted but the player has not seen. The top bars leave it out until the handle is
/// disposed, which its holder must do once the reward has been shown. Disposing twice does no harm.
class IRecompenseHandle : public IDisposable {
public:
    Ptr<RecompenseHelper> recompense;
    bool disposed = false;

    void Dispose() override;

protected:
    IRecompenseHandle(const Ptr<ListMonitor>& handlers, Ptr<RecompenseHelper> reward);

private:
    Weak<ListMonitor> _handlers;
};

/// The reward of one reply.
class RecompenseHandle final : public IRecompenseHandle {
public:
    RecompenseHandle(const Ptr<ListMonitor>& handlers, Ptr<RecompenseHelper> reward);

    void appendRecompense(const Ptr<RecompenseHelper>& reward);
};

/// The reward of reaching a level.
class LevelUpHandle final : public IRecompenseHandle {
public:
    LevelUpHandle(const Ptr<ListMonitor>& handlers, int level, Ptr<RecompenseHelper> reward);

    int playerLevelReceived;
};

} // namespace tw
