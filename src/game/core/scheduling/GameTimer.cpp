/*
 * Fires periodic calls. `tickTack` re-arms the due tasks and copies their methods under the mutex,
 * then calls the copies with the mutex free, so that a method can create or stop tasks, its own
 * included. A task leaves the list through `remove`, which `stop` calls and which the tick calls
 * once a method's owner is gone. Tasks refer to their timer weakly, so a stored task does not keep
 * it alive.
 */
#include "game/core/scheduling/GameTimer.h"

#include "base/Clock.h"
#include "game/core/log/ILog.h"

namespace tw {

class GameTimer::Task : public ITimerTask {
public:
    Task(GameTimer* parent, double interval, bool active, Method taskMethod)
        : method(std::move(taskMethod)), _parent(parent), _interval(interval), _active(active) {
        rearm();
    }

    TimeSpan timeToExecute() const override { return _timeToExecute; }
    void setTimeToExecute(TimeSpan time) override { _timeToExecute = time; }
    bool active() const override { return _active; }
    double interval() const override { return _interval; }
    void setInterval(double interval) override { _interval = interval; }
    Ptr<ITimer> timer() const override { return _parent.lock(); }

    void start() override {
        // Without this, a task suspended past its due time would fire in the next tick instead of
        // one interval from now.
        rearm();
        _active = true;
    }
    void stop() override {
        if (_parent)
            _parent->remove(this);
    }
    void suspend() override { _active = false; }

    void rearm() { _timeToExecute = _parent->_clock->steady() + TimeSpan::fromMilliseconds(_interval); }

    Method method;

private:
    Weak<GameTimer> _parent;
    double _interval;
    bool _active;
    TimeSpan _timeToExecute;
};

GameTimer::GameTimer(Ptr<IClock> clock) : _clock(std::move(clock)) {}

Ptr<ITimerTask> GameTimer::create(double intervalInMilliseconds, bool autostart, Method method) {
    const auto task = make<Task>(this, intervalInMilliseconds, autostart, std::move(method));
    const std::lock_guard lock(_mutex);
    _tasks.push_back(task);
    return task;
}

Ptr<ITimerTask> GameTimer::create(const Ptr<ITimerTask>& syncTo, bool autostart, Method method) {
    const Ptr<ITimerTask> task = create(syncTo->interval(), autostart, std::move(method));
    // Replaces the time that `create` set: if `syncTo` is due in 300 ms of its 1000, so is the new
    // task. Both are then re-armed from the same reading and stay in step while their intervals
    // are equal.
    task->setTimeToExecute(syncTo->timeToExecute());
    return task;
}

Ptr<ITimerTask> GameTimer::createExecute(double intervalInMilliseconds, Method method) {
    const Ptr<ITimerTask> task = create(intervalInMilliseconds, true, method);
    // Called directly, not through the tick, so an exception reaches the caller and is not logged
    // here.
    method(task);
    return task;
}

// A call that the running tick has already collected is still made, because the tick holds its own
// copy of the method.
void GameTimer::remove(const Ptr<ITimerTask>& task) {
    const Ptr<Task> own = task.as<Task>();
    if (!own)
        return;
    // Freed after the lock: the method may hold the last count of its owner.
    const Method method = std::exchange(own->method, nullptr);
    const std::lock_guard lock(_mutex);
    _tasks.remove(own);
}

void GameTimer::tickTack() {
    // Even an empty list is looked at under the lock: another thread may be adding a task to it.
    collectDueCalls();
    for (const auto& [task, method] : _tasksToExecute) {
        try {
            method.callIfSet(task);
            if (method.isOwnerGone())
                remove(task);
        } catch (const std::exception& error) {
            _log->LogErrorFormat("GameTimer", "Error on execute: {0}", error.what());
        }
    }
    _tasksToExecute.clear();
}

void GameTimer::collectDueCalls() {
    const TimeSpan now = _clock->steady();
    const std::lock_guard lock(_mutex);
    for (const Ptr<Task>& task : _tasks) {
        if (task->active() && task->timeToExecute() <= now) {
            // Counted from now, not from the old due time: with an interval of 1000, a task due at
            // 5000 and reached at 7300 fires once and is next due at 8300.
            task->setTimeToExecute(now + TimeSpan::fromMilliseconds(task->interval()));
            _tasksToExecute.emplace_back(task, task->method);
        }
    }
}

} // namespace tw
