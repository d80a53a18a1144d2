// Periodic calls on the main thread, on the same steady clock as the scheduler. A period counts from the tick that
// fired the task; missed periods are not made up.
#pragma once

#include "base/DateTime.h"
#include "game/core/ITicktackable.h"
#include "game/core/Listener.h"
#include "game/core/Payload.h"

namespace tw {

class ITimer;

class ITimerTask : public virtual Object {
public:
    /// For the owner's use; the timer never reads it.
    Payload parameter;

    /// When the task is next due, as a reading of `IClock::steady`.
    virtual TimeSpan timeToExecute() const = 0;
    virtual void setTimeToExecute(TimeSpan time) = 0;
    virtual bool active() const = 0;
    /// In milliseconds.
    virtual double interval() const = 0;
    virtual void setInterval(double interval) = 0;
    virtual Ptr<ITimer> timer() const = 0;

    /// Activates the task, due one interval from now.
    virtual void start() = 0;
    /// Ends the task for good and lets go of its method.
    virtual void stop() = 0;
    /// Pauses the task until the next `start`.
    virtual void suspend() = 0;
};

class ITimer : public ITicktackable {
public:
    /// It may take the task or nothing.
    using Method = Listener<const Ptr<ITimerTask>&>;

    virtual Ptr<ITimerTask> create(double intervalInMilliseconds, bool autostart, Method method) = 0;
    /// A task that fires in the same ticks as `syncTo`.
    virtual Ptr<ITimerTask> create(const Ptr<ITimerTask>& syncTo, bool autostart, Method method) = 0;
    /// An active task whose method is also called before this returns.
    virtual Ptr<ITimerTask> createExecute(double intervalInMilliseconds, Method method) = 0;
    /// The same as the task's `stop`. An empty pointer is fine.
    virtual void remove(const Ptr<ITimerTask>& task) = 0;
};

} // namespace tw
