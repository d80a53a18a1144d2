#pragma once

#include "base/DateTime.h"
#include "base/Object.h"

#include <atomic>
#include <cstdint>

namespace tw {

/// The one source of time. Any thread may read it.
class IClock : public virtual Object {
public:
    /// Time since an arbitrary start. It never jumps and goes on while the device sleeps: measure every delay with it.
    virtual TimeSpan steady() const = 0;
    /// The wall clock, which the user or the network may set at any moment: only for dates.
    virtual DateTime utcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan utcOffset() const = 0;

    std::int64_t steadyMilliseconds() const { return steady().wholeMilliseconds(); }
    DateTime localNow() const { return utcNow() + utcOffset(); }
};

/// The device's clocks.
class SystemClock : public IClock {
public:
    TimeSpan steady() const override;
    DateTime utcNow() const override;
    TimeSpan utcOffset() const override;
};

/// Virtual time, which moves only when told to.
class ManualClock : public IClock {
public:
    ManualClock();
    explicit ManualClock(DateTime utcNow);

    TimeSpan steady() const override { return _steady; }
    DateTime utcNow() const override { return _utcAtStart.load() + steady(); }
    TimeSpan utcOffset() const override { return _utcOffset; }

    void advance(TimeSpan span) { _steady = steady() + span; }
    void advanceMilliseconds(std::int64_t count) { advance(TimeSpan::fromMilliseconds(static_cast<double>(count))); }
    /// Sets the wall clock and leaves steady time alone, as a user who changes the date does.
    void setUtcNow(DateTime now) { _utcAtStart = now - steady(); }
    void setUtcOffset(TimeSpan offset) { _utcOffset = offset; }

private:
    std::atomic<TimeSpan> _steady;
    std::atomic<DateTime> _utcAtStart;
    std::atomic<TimeSpan> _utcOffset;
};

} // namespace tw
