// The main-thread dispatcher: the one door through which work reaches the thread that owns the game's state.
// A tick first runs the queued callbacks, then steps every routine once. Exceptions from either are logged.
#pragma once

#include "base/Delegate.h"
#include "game/core/ITicktackable.h"
#include "game/core/threading/WaitObjects.h"

namespace tw {

class IHomeThreadHelper : public ITicktackable {
public:
    /// Queues the call for the next tick. Any thread may call this. A callback's parameters travel in its closure.
    virtual void execute(Action<> method) = 0;
    /// The routine takes its first step in the next routine pass, never inside this call. `onFinish` runs when it
    /// ends, fails or is cancelled.
    virtual Ptr<ICoroutineState> executeCoroutine(Routine routine, Action<> onFinish = {}) = 0;
    /// Drops all callbacks and routines. The dropped routines never finish.
    virtual void clean() = 0;

    virtual bool hasQueuedCallbacks() const = 0;
};

} // namespace tw
