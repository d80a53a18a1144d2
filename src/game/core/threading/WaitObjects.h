// What step routines wait on: `co_await make<WaitSeconds>(2)`. Every asynchronous operation hands back one of these.
#pragma once

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Routine.h"

#include <atomic>

namespace tw {

class IClock;

template <class T>
class ICoroutineResult : public virtual ICoroutineInstruction {
public:
    virtual T result() const = 0;
};

class ICancelable : public virtual Object {
public:
    virtual bool canceled() const = 0;
    virtual void cancel() = 0;
};

/// The handle of a routine on the dispatcher; ready once the routine has ended or its cancellation has taken effect.
class ICoroutineState : public virtual ICoroutineInstruction, public ICancelable {};

/// A wait that may give up.
class IWaitWithTimeout : public virtual ICoroutineInstruction {
public:
    virtual bool timeout() const = 0;
};

/// Ready once signalled, from any thread.
class WaitForSignal : public virtual ICoroutineInstruction {
public:
    bool ready() override { return _ready; }
    void setReady(bool ready) { _ready = ready; }
    void signal() { _ready = true; }

private:
    std::atomic<bool> _ready = false;
};

/// A wait that is always over, for an operation that hands back a wait but has nothing to wait for.
class DontWait : public virtual ICoroutineInstruction {
public:
    bool ready() override { return true; }
};

class WaitForSignalWithError : public WaitForSignal {
public:
    bool error() const { return _error; }

    using WaitForSignal::signal;
    void signal(bool error) {
        _error = error;
        signal();
    }

private:
    bool _error = false;
};

/// A result that comes later. It is ready when done, failed or cancelled.
template <class T>
class Future : public WaitForSignalWithError, public ICoroutineResult<T>, public ICancelable {
public:
    T result() const override { return _result; }
    bool canceled() const override { return _canceled; }

    void done(T value) {
        _result = std::move(value);
        signal(false);
    }
    void doneWithError() { signal(true); }
    void cancel() override {
        _canceled = true;
        signal(false);
    }

private:
    T _result{};
    bool _canceled = false;
};

/// Ready when the condition holds, or when more than `timeoutMs` have passed if that is positive.
class WaitForCondition : public IWaitWithTimeout {
public:
    explicit WaitForCondition(Delegate<bool()> condition, int64_t timeoutMs = 0);

    bool ready() override;
    bool timeout() const override;

    /// Runs once, when the wait is first found to have timed out.
    Action<> onReadyTimeout;

private:
    Delegate<bool()> _condition;
    /// Empty without a timeout.
    Ptr<IClock> _clock;
    TimeSpan _timeoutTime;
};

/// Ready when more than that much real time has passed, whatever the game's time scale.
class WaitSeconds : public virtual ICoroutineInstruction {
public:
    explicit WaitSeconds(double seconds);

    bool ready() override;

private:
    Ptr<IClock> _clock;
    TimeSpan _endTime;
};

} // namespace tw
