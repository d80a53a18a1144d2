/*
 * Runs delayed calls once each. `schedule` and `reset` give a task its due time and put it on the
 * list under the mutex; `tickTack` moves the due tasks out and calls them with the mutex free, so
 * that a method can itself schedule, reset or remove tasks without a deadlock.
 */
#include "game/core/scheduling/GameScheduler.h"

#include "base/Clock.h"
#include "game/core/log/ILog.h"

namespace tw {

class GameScheduler::Task : public ISchedulerTask {
public:
    explicit Task(Action<> method) : _method(std::move(method)) {}

    int64_t timeout() const override { return _timeout; }
    TimeSpan timeToExecute() const override { return _timeToExecute; }
    void setTimeToExecute(TimeSpan time) override { _timeToExecute = time; }

    void arm(TimeSpan now, int64_t timeout) {
        _timeout = timeout;
        // Armed at 5000 ms with a timeout of 250, the task is due at 5250.
        _timeToExecute = now + TimeSpan::fromMilliseconds(static_cast<double>(timeout));
    }
    void run() const { _method.callIfSet(); }

private:
    Action<> _method;
    int64_t _timeout = 0;
    TimeSpan _timeToExecute;
};

GameScheduler::GameScheduler(Ptr<IClock> clock) : _clock(std::move(clock)) {}

Ptr<ISchedulerTask> GameScheduler::schedule(int64_t millisecondsFromNow, Action<> method) {
    const auto task = make<Task>(std::move(method));
    task->arm(_clock->steady(), millisecondsFromNow);
    const std::lock_guard lock(_mutex);
    _tasks.push_back(task);
    return task;
}

void GameScheduler::reset(const Ptr<ISchedulerTask>& task, int64_t timeout) {
    const Ptr<Task> own = task.as<Task>();
    const std::lock_guard lock(_mutex);
    own->arm(_clock->steady(), timeout);
    // A task that still waits is only given its new time; a second entry would run it twice.
    if (!_tasks.contains(own))
        _tasks.push_back(own);
}

void GameScheduler::remove(const Ptr<ISchedulerTask>& task) {
    const std::lock_guard lock(_mutex);
    _tasks.remove(task);
}

int64_t GameScheduler::until(const Ptr<ISchedulerTask>& task) const {
    // A task due at 5250 ms gives -150 when asked at 5400.
    return (task->timeToExecute() - _clock->steady()).wholeMilliseconds();
}

void GameScheduler::tickTack() {
    // Even an empty list is looked at under the lock: another thread may be adding a task to it.
    takeDueTasks();
    for (const Ptr<Task>& task : _tasksToExecute) {
        // Caught per task, so that one failure does not keep the rest of the tick from running.
        try {
            task->run();
        } catch (const std::exception& error) {
            _log->LogErrorFormat("GameScheduler", "Error on execute: {0}", error.what());
        }
    }
    _tasksToExecute.clear();
}

void GameScheduler::takeDueTasks() {
    // The time is read once, so that the loop and `removeIf` agree: with a later reading, a task
    // could be removed without having been queued.
    const auto isDue = [now = _clock->steady()](const Ptr<Task>& task) { return task->timeToExecute() <= now; };
    const std::lock_guard lock(_mutex);
    for (const Ptr<Task>& task : _tasks) {
        if (isDue(task))
            _tasksToExecute.push_back(task);
    }
    _tasks.removeIf(isDue);
}

} // namespace tw
