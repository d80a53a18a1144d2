#pragma once

#include "base/DateTime.h"
#include "base/Event.h"

namespace tw {

class IClock;
class ITimer;
class ITimerTask;

/// Counts the seconds to a site's reward down, and stops by itself at 0.
class SiteCountdown : public virtual Object {
public:
    SiteCountdown(Ptr<ITimer> timer, Ptr<IClock> clock);

    /// `onTick` gets the seconds left, first after one second.
    void start(int secondsLeft, Action<int> onTick);
    void stop();

private:
    void tick();

    Ptr<ITimer> _timer;
    Ptr<IClock> _clock;
    Ptr<ITimerTask> _task;
    Action<int> _onTick;
    TimeSpan _start;
    int _secondsAtStart = 0;
};

} // namespace tw
