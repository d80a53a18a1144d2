#pragma once

#include "base/Delegate.h"
#include "base/List.h"

namespace tw {

class ILog;
class IRecompenseHandle;

/// A list of pending reward handles that logs what comes and goes, and tells its owner when a handle has left. One
/// class serves the reward and the level-up handles alike, as the list sees only what they share; it keeps the list
/// itself, and its owner reads it through `handles`.
class ListMonitor final : public virtual Object {
public:
    using Handle = Ptr<IRecompenseHandle>;

    ListMonitor(Ptr<ILog> log, Action<const Handle&> onRemoved);

    const List<Handle>& handles() const { return _handles; }
    void Add(const Handle& handle);
    void Remove(const Handle& handle);

private:
    Ptr<ILog> _log;
    Action<const Handle&> _onRemoved;
    List<Handle> _handles;
};

} // namespace tw
