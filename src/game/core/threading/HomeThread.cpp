#include "game/core/threading/HomeThread.h"

#include "base/ScopeExit.h"
#include "engine/scene/Application.h"
#include "game/core/log/ILog.h"

namespace tw {

// A running routine and the handle its caller holds are one object: cancelling sets the flag the next pass reads,
// and `finished` is both the removal mark and the handle's readiness, set after the finish callback has run.
class HomeThread::Coroutine : public ICoroutineState {
public:
    Coroutine(Routine body, Action<> finish) : routine(std::move(body)), onFinish(std::move(finish)) {}

    bool ready() override { return finished; }
    bool canceled() const override { return _canceled; }
    void cancel() override { _canceled = true; }

    /// Lets go of the routine's owner, who may well keep this handle. Gives the finish callback.
    Action<> release() {
        std::exchange(routine, {}).stop();
        return std::exchange(onFinish, nullptr);
    }

    Routine routine;
    Action<> onFinish;
    bool finished = false;

private:
    bool _canceled = false;
};

// Queued work runs at the next tick: while loading, that tick need not wait for its time.
void HomeThread::execute(Action<> method) {
    {
        const std::lock_guard lock(_callbacksMutex);
        _callbacks.push_back(std::move(method));
        _hasCallbacks = true;
    }
    Application::hurryNextFrame();
}

Ptr<ICoroutineState> HomeThread::executeCoroutine(Routine routine, Action<> onFinish) {
    const auto coroutine = make<Coroutine>(std::move(routine), std::move(onFinish));
    {
        const std::lock_guard lock(_coroutinesMutex);
        _coroutines.push_back(coroutine);
        _hasCoroutines = true;
    }
    Application::hurryNextFrame();
    return coroutine;
}

void HomeThread::tickTack() {
    if (_hasCallbacks)
        runCallbacks();
    if (_hasCoroutines)
        stepCoroutines();
}

void HomeThread::clean() {
    std::unique_lock coroutinesLock(_coroutinesMutex);
    const auto coroutines = std::exchange(_coroutines, {});
    _hasCoroutines = false;
    coroutinesLock.unlock();
    std::unique_lock callbacksLock(_callbacksMutex);
    const auto callbacks = std::exchange(_callbacks, {});
    _hasCallbacks = false;
    callbacksLock.unlock();

    ++_cleanCount;
    for (const Ptr<Coroutine>& coroutine : coroutines)
        coroutine->release();
}

void HomeThread::runCallbacks() {
    std::vector<Action<>> nested;
    std::vector<Action<>>& batch = _inCallbackPass ? nested : _methods;
    const bool outer = !std::exchange(_inCallbackPass, true);
    // Emptied after the pass as well: a queued callback holds its owner, which should not outlive it by a tick.
    const ScopeExit done([this, &batch, outer] {
        batch.clear();
        if (outer)
            _inCallbackPass = false;
    });
    batch.clear();
    std::unique_lock lock(_callbacksMutex);
    std::move(_callbacks.begin(), _callbacks.end(), std::back_inserter(batch));
    _callbacks.clear();
    _hasCallbacks = false;
    lock.unlock();

    const int cleanCount = _cleanCount;
    for (const Action<>& callback : batch) {
        callLogged(callback);
        if (_cleanCount != cleanCount)
            return;
    }
}

void HomeThread::stepCoroutines() {
    std::vector<Ptr<Coroutine>> nested;
    std::vector<Ptr<Coroutine>>& snapshot = _inCoroutinePass ? nested : _executeCoroutines;
    const bool outer = !std::exchange(_inCoroutinePass, true);
    const ScopeExit done([this, &snapshot, outer] {
        snapshot.clear();
        if (outer)
            _inCoroutinePass = false;
    });
    snapshot.clear();
    std::unique_lock lock(_coroutinesMutex);
    snapshot.insert(snapshot.end(), _coroutines.begin(), _coroutines.end());
    lock.unlock();

    const int cleanCount = _cleanCount;
    for (const Ptr<Coroutine>& coroutine : snapshot) {
        const bool goesOn = step(*coroutine);
        if (!goesOn && _cleanCount == cleanCount) {
            callLogged(coroutine->release());
            coroutine->finished = true;
            // Those that wait for it go on at the next tick.
            Application::hurryNextFrame();
        }
        if (_cleanCount != cleanCount)
            return;
    }

    lock.lock();
    std::erase_if(_coroutines, [](const Ptr<Coroutine>& coroutine) { return coroutine->finished; });
    _hasCoroutines = !_coroutines.empty();
    lock.unlock();
}

// A routine that throws is logged and ended like one that returned, its finish callback run once, so that the pass
// goes on with the routines behind it.
bool HomeThread::step(Coroutine& coroutine) {
    try {
        return !coroutine.canceled() && coroutine.routine.step();
    } catch (const std::exception& error) {
        report(error);
        return false;
    }
}

void HomeThread::callLogged(const Action<>& method) {
    try {
        method.callIfSet();
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        _log->LogError("[HomeThread]", "Exception: an exception of an unknown type");
    }
}

void HomeThread::report(const std::exception& error) {
    _log->LogErrorFormat("[HomeThread]", "Exception: {0}", error.what());
}

} // namespace tw
