// One-shot delayed calls on the main thread. Delays are real time on the steady clock, so they ignore the game's time
// scale and changes of the device's date, and go on while the device sleeps.
#pragma once

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "game/core/ITicktackable.h"

namespace tw {

/// A task keeps its method, and so the method's owner, even after it has run: an owner that stores its task lets go
/// of it when done, or binds weakly.
class ISchedulerTask : public virtual Object {
public:
    /// The delay in milliseconds, as last given.
    virtual int64_t timeout() const = 0;
    /// When the task is due, as a reading of `IClock::steady`.
    virtual TimeSpan timeToExecute() const = 0;
    virtual void setTimeToExecute(TimeSpan time) = 0;
};

class IScheduler : public ITicktackable {
public:
    /// The call comes in a later tick, even with no delay. An exception from it is logged.
    virtual Ptr<ISchedulerTask> schedule(int64_t millisecondsFromNow, Action<> method) = 0;
    /// Arms the task anew, also when it has run or was removed.
    virtual void reset(const Ptr<ISchedulerTask>& task, int64_t timeout) = 0;
    /// An empty pointer is fine. A task that is due in the running tick still runs.
    virtual void remove(const Ptr<ISchedulerTask>& task) = 0;
    /// Whole milliseconds until the task is due; negative when it is overdue.
    virtual int64_t until(const Ptr<ISchedulerTask>& task) const = 0;
};

} // namespace tw
