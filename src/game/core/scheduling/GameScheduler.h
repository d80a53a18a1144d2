// Keeps the one-shot tasks in the order they were armed. Any thread may change the list; tasks run outside its lock.
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/IScheduler.h"

#include <mutex>

namespace tw {

class IClock;
class ILog;

class GameScheduler : public IScheduler {
public:
    explicit GameScheduler(Ptr<IClock> clock);

    Ptr<ISchedulerTask> schedule(int64_t millisecondsFromNow, Action<> method) override;
    void reset(const Ptr<ISchedulerTask>& task, int64_t timeout) override;
    void remove(const Ptr<ISchedulerTask>& task) override;
    int64_t until(const Ptr<ISchedulerTask>& task) const override;
    void tickTack() override;

private:
    class Task;

    /// Moves the due tasks, in list order, to `_tasksToExecute`.
    void takeDueTasks();

    Ptr<IClock> _clock;
    std::mutex _mutex;
    List<Ptr<Task>> _tasks;
    /// Those of the running tick; emptied after it, and kept, so that a tick allocates nothing once warm.
    List<Ptr<Task>> _tasksToExecute;
    /// Lazy, because the remote log is built from the scheduler.
    LazyInjection<ILog> _log;
};

} // namespace tw
