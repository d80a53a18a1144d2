/*
 * Keeps handles in order of arrival and logs each arrival and departure; only a departure calls
 * the owner.
 */
#include "game/data/rewards/ListMonitor.h"

#include "game/core/log/ILog.h"
#include "game/data/rewards/IRecompenseAccruer.h"

namespace tw {

ListMonitor::ListMonitor(Ptr<ILog> log, Action<const Handle&> onRemoved)
    : _log(std::move(log)), _onRemoved(std::move(onRemoved)) {}

void ListMonitor::Add(const Handle& handle) {
    _handles.push_back(handle);
    _log->LogFormat(IRecompenseAccruer::LogTag, "registered handle with rewards: {0}", *handle->recompense);
}

void ListMonitor::Remove(const Handle& handle) {
    if (_handles.remove(handle)) {
        // The handle has left the list by now, so a total recounted from the list omits it.
        _onRemoved.callIfSet(handle);
        _log->LogFormat(IRecompenseAccruer::LogTag, "removed handle with rewards: {0}", *handle->recompense);
    }
}

} // namespace tw
