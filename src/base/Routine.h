#pragma once

#include "base/Owner.h"

#include <coroutine>
#include <exception>

namespace tw {

/// Anything that a routine can wait for. `ready` is asked once in each step while a routine waits on it.
class ICoroutineInstruction : public virtual Object {
public:
    virtual bool ready() = 0;
};

/// `co_await nextFrame` pauses a routine for one step.
inline constexpr struct NextFrame {
} nextFrame;

namespace detail {
struct RoutinePromise;
}

/// A step routine: a coroutine that its runner (the dispatcher, or a component) steps once a frame. It can `co_await`
/// `nextFrame`, a `Ptr` to a wait object (an empty one waits one step), or another `Routine`, which then runs inside
/// this one with no step lost. It does nothing until first stepped. A method routine holds `this` as its `Owner`.
/// Parameters are passed by value, and a lambda routine captures nothing; the compiler checks both.
///
/// Trap: g++ 12 destroys a lambda or a braced list written inside a `co_await` expression twice, and mishandles `?:`
/// there. Put such a wait object in a named local first.
class [[nodiscard]] Routine {
public:
    Routine() = default;
    Routine(const Routine& other);
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Resumes the routine unless it waits on something that is not ready. False once it has ended, was stopped or
    /// lost its owner. An exception from the body ends it and is rethrown here.
    bool step();
    /// Never resumes it again. Safe from inside the routine itself.
    void stop();
    bool isFinished() const;

    explicit operator bool() const { return _promise != nullptr; }
    bool operator==(const Routine& other) const = default;

private:
    friend struct detail::RoutinePromise;
    explicit Routine(detail::RoutinePromise* promise);

    detail::RoutinePromise* _promise = nullptr;
};

namespace detail {

struct RoutinePromise {
    /// Pauses, and on resuming rethrows what an inner routine threw.
    struct Pause : std::suspend_always {
        explicit Pause(RoutinePromise& promise) : promise(promise) {}
        void await_resume() const;
        RoutinePromise& promise;
    };

    RoutinePromise();
    template <class First, class... Rest>
    explicit RoutinePromise(First&& first, Rest&&...) : RoutinePromise() {
        // g++ 12 passes `*this` as a reference to a reference, hence the second decay.
        using Self = std::decay_t<std::decay_t<First>>;
        if constexpr (std::is_base_of_v<Object, Self>) {
            const Self* self = &first;
            owner = Owner(self);
        }
    }
    ~RoutinePromise();

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Pause await_transform(NextFrame);
    Pause await_transform(const Ptr<ICoroutineInstruction>& instruction);
    Pause await_transform(const Routine& routine);

    bool advance();
    bool isStillWaiting();

    Owner owner;
    Ptr<ICoroutineInstruction> awaited;
    Routine inner;
    std::exception_ptr failure;
    int handles = 0;
    bool running = false;
    bool finished = false;
};

template <class T>
constexpr bool canOutliveTheCall() {
    if constexpr (std::is_reference_v<T>) {
        return std::is_base_of_v<Object, std::decay_t<T>> || std::is_empty_v<std::decay_t<T>>;
    } else {
        return true;
    }
}

} // namespace detail
} // namespace tw

template <>
struct std::coroutine_traits<tw::Routine> {
    using promise_type = tw::detail::RoutinePromise;
};

template <class First, class... Rest>
struct std::coroutine_traits<tw::Routine, First, Rest...> {
    static_assert(tw::detail::canOutliveTheCall<First>() && !(std::is_reference_v<Rest> || ...),
                  "A routine outlives its call: pass parameters by value, capture nothing, and derive from Object");
    using promise_type = tw::detail::RoutinePromise;
};
