// The main-thread dispatcher. Its locks are never held while a callback or a routine runs, or is freed.
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/core/threading/IHomeThreadHelper.h"

#include <mutex>

namespace tw {

class ILog;

class HomeThread : public IHomeThreadHelper {
public:
    void execute(Action<> method) override;
    Ptr<ICoroutineState> executeCoroutine(Routine routine, Action<> onFinish = {}) override;
    void tickTack() override;
    void clean() override;
    bool hasQueuedCallbacks() const override { return _hasCallbacks; }

private:
    class Coroutine;

    void runCallbacks();
    void stepCoroutines();
    bool step(Coroutine& coroutine);
    void callLogged(const Action<>& method);
    void report(const std::exception& error);

    /// The queue and the routines have a lock each, so that queuing never waits for a routine to be started.
    std::mutex _callbacksMutex;
    std::vector<Action<>> _callbacks;
    std::mutex _coroutinesMutex;
    std::vector<Ptr<Coroutine>> _coroutines;
    /// The batch and the snapshot of the running pass, kept so that a pass allocates nothing once they have grown. A
    /// pass run from inside another (a test that delivers from a callback) takes lists of its own.
    std::vector<Action<>> _methods;
    std::vector<Ptr<Coroutine>> _executeCoroutines;
    bool _inCallbackPass = false;
    bool _inCoroutinePass = false;
    /// These two spare an idle tick the lock.
    std::atomic<bool> _hasCallbacks = false;
    std::atomic<bool> _hasCoroutines = false;
    /// Lets a pass notice that something it ran has called `clean`.
    int _cleanCount = 0;
    /// Lazy, because the remote log is built from this dispatcher.
    LazyInjection<ILog> _log;
};

} // namespace tw
