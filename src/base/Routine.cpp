/*
 * Drives coroutine frames by hand. Handles count themselves in the promise, and the last one
 * destroys the frame. A step first polls what the body awaits and resumes the frame only when
 * nothing holds it back. Exceptions travel through the promise's `failure`: from a wait into the
 * body, or from the body to whoever called `step`. The handle count is a plain integer, so threads
 * must not copy or drop handles to one routine concurrently.
 */
#include "base/Routine.h"

namespace tw {

using detail::RoutinePromise;
using Frame = std::coroutine_handle<RoutinePromise>;

Routine::Routine(RoutinePromise* promise) : _promise(promise) {
    if (_promise) {
        ++_promise->handles;
    }
}

Routine::Routine(const Routine& other) : Routine(other._promise) {}

Routine::Routine(Routine&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_promise, other._promise);
    return *this;
}

Routine::~Routine() {
    if (_promise && --_promise->handles == 0) {
        Frame::from_promise(*_promise).destroy();
    }
}

bool Routine::step() {
    if (isFinished()) {
        return false;
    }
    // The body may drop the runner's handle, or its owner's last count.
    const Routine self = *this;
    RoutinePromise& promise = *self._promise;
    // True when the body, directly or through other code, steps its own routine; resuming a
    // coroutine that is not suspended is undefined.
    if (promise.running) {
        return true;
    }
    const detail::StrongHandle owner = promise.owner.pin();
    promise.running = true;
    const bool goesOn = promise.advance();
    promise.running = false;
    if (!goesOn) {
        // A finished routine that its owner still stores must not keep that owner alive.
        promise.finished = true;
        promise.owner = {};
        if (promise.failure) {
            std::rethrow_exception(std::exchange(promise.failure, nullptr));
        }
    }
    return goesOn;
}

void Routine::stop() {
    if (!_promise) {
        return;
    }
    // Clearing the owner below may destroy the object that stores this handle; the copy keeps the
    // promise alive until the end.
    const Routine self = *this;
    self._promise->finished = true;
    self._promise->inner.stop();
    self._promise->owner = {};
}

bool Routine::isFinished() const {
    return !_promise || _promise->finished || _promise->owner.isGone();
}

namespace detail {

RoutinePromise::RoutinePromise() = default;
RoutinePromise::~RoutinePromise() = default;

Routine RoutinePromise::get_return_object() {
    return Routine(this);
}

void RoutinePromise::unhandled_exception() {
    failure = std::current_exception();
}

RoutinePromise::Pause RoutinePromise::await_transform(NextFrame) {
    return Pause(*this);
}

RoutinePromise::Pause RoutinePromise::await_transform(const Ptr<ICoroutineInstruction>& instruction) {
    awaited = instruction;
    return Pause(*this);
}

RoutinePromise::Pause RoutinePromise::await_transform(const Routine& routine) {
    inner = routine;
    return Pause(*this);
}

void RoutinePromise::Pause::await_resume() const {
    if (promise.failure) {
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    }
}

// An exception from either wait ends the waiting: it is stored, the body is resumed, and
// `await_resume` throws it there, where the body can catch it.
bool RoutinePromise::isStillWaiting() {
    try {
        if (inner.step() || (awaited && !awaited->ready())) {
            return true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    inner = {};
    awaited = nullptr;
    return false;
}

bool RoutinePromise::advance() {
    const Frame frame = Frame::from_promise(*this);
    // Repeats only when the body has just awaited another routine, which gets its first step at
    // once; if that one ends, the body goes on in the same step. An instruction is first asked in
    // the next step.
    do {
        const bool waiting = isStillWaiting();
        // The polled code may have stopped this routine or destroyed its owner, and then the body
        // must not run on.
        if (finished || owner.isGone()) {
            return false;
        }
        if (waiting) {
            return true;
        }
        frame.resume();
        if (frame.done() || finished) {
            return false;
        }
    } while (inner);
    return true;
}

} // namespace detail
} // namespace tw
