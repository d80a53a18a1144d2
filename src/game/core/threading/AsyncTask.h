// Runs a function on a thread of its own; ready when it has returned. An exception from it is swallowed.
#pragma once

#include "game/core/threading/WaitObjects.h"

#include <thread>
#include <vector>

namespace tw {

class AsyncTask : public virtual ICoroutineInstruction {
public:
    AsyncTask(Action<> method, bool autorun);

    /// The wait object of this run.
    Ptr<ICoroutineInstruction> run();
    bool ready() override;

private:
    Action<> _method;
    Ptr<WaitForSignal> _state;
    /// Joined when the task is freed, so that no run outlives what its method uses.
    std::vector<std::jthread> _workers;
};

} // namespace tw
