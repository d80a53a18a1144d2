// Keeps the periodic tasks in the order they were made. Any thread may change the list; tasks run outside its lock.
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/ITimer.h"

#include <mutex>

namespace tw {

class IClock;
class ILog;

class GameTimer : public ITimer {
public:
    explicit GameTimer(Ptr<IClock> clock);

    Ptr<ITimerTask> create(double intervalInMilliseconds, bool autostart, Method method) override;
    Ptr<ITimerTask> create(const Ptr<ITimerTask>& syncTo, bool autostart, Method method) override;
    Ptr<ITimerTask> createExecute(double intervalInMilliseconds, Method method) override;
    void remove(const Ptr<ITimerTask>& task) override;
    void tickTack() override;

private:
    class Task;
    using Call = std::pair<Ptr<ITimerTask>, Method>;

    /// Fills `_tasksToExecute` with the due active tasks, each re-armed from now.
    void collectDueCalls();

    Ptr<IClock> _clock;
    std::mutex _mutex;
    List<Ptr<Task>> _tasks;
    /// Those of the running tick, with the method each had then; emptied after it, and kept.
    List<Call> _tasksToExecute;
    /// Lazy, because the remote log is built from the timer.
    LazyInjection<ILog> _log;
};

} // namespace tw
