// The main-thread dispatcher. Its lock is never held while a callback or a routine runs, or is freed.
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

    std::mutex _mutex;
    std::vector<Action<>> _callbacks;
    std::vector<Ptr<Coroutine>> _coroutines;
    /// These two spare an idle tick the lock.
    std::atomic<bool> _hasCallbacks = false;
    std::atomic<bool> _hasCoroutines = false;
    /// Lets a pass notice that something it ran has called `clean`.
    int _cleanCount = 0;
    /// Lazy, because the remote log is built from this dispatcher.
    LazyInjection<ILog> _log;
};

} // namespace tw
