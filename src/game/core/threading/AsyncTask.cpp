#include "game/core/threading/AsyncTask.h"

namespace tw {

AsyncTask::AsyncTask(Action<> method, bool autorun) : _method(std::move(method)) {
    if (autorun)
        run();
}

Ptr<ICoroutineInstruction> AsyncTask::run() {
    _state = make<WaitForSignal>();
    // A thread of its own for each run rather than a pool's: nothing in the game runs these, and the engine keeps no
    // pool that a worker could join.
    _workers.emplace_back([method = _method, state = _state] {
        try {
            method();
        } catch (const std::exception&) {
            // The waiter only learns that the run is over.
        }
        state->signal();
    });
    return _state;
}

bool AsyncTask::ready() {
    return _state && _state->ready();
}

} // namespace tw
