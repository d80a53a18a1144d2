/*
 * Ties a reward to the list that holds it back: disposing the handle marks it and takes it off
 * that list.
 */
#include "game/data/rewards/RecompenseHandle.h"

#include "game/data/rewards/ListMonitor.h"

namespace tw {

IRecompenseHandle::IRecompenseHandle(const Ptr<ListMonitor>& handlers, Ptr<RecompenseHelper> reward)
    : recompense(std::move(reward)), _handlers(handlers) {}

void IRecompenseHandle::Dispose() {
    disposed = true;
    // The link is weak, so a handle that outlives its list is only marked as disposed and nobody
    // is told.
    if (const Ptr<ListMonitor> handlers = _handlers.lock()) {
        handlers->Remove(this);
    }
}

RecompenseHandle::RecompenseHandle(const Ptr<ListMonitor>& handlers, Ptr<RecompenseHelper> reward)
    : IRecompenseHandle(handlers, std::move(reward)) {}

void RecompenseHandle::appendRecompense(const Ptr<RecompenseHelper>& reward) {
    recompense = recompense + reward;
}

LevelUpHandle::LevelUpHandle(const Ptr<ListMonitor>& handlers, int level, Ptr<RecompenseHelper> reward)
    : IRecompenseHandle(handlers, std::move(reward)), playerLevelReceived(level) {}

} // namespace tw
