#pragma once

#include "base/Delegate.h"

#include <vector>

namespace tw {
namespace detail {

/// The part of `Event` that does not depend on the arguments, compiled once.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);
    ~EventBase();

    /// Whether anybody listens.
    explicit operator bool() const;
    void clear();
    /// Removes every handler bound to `owner`, lambdas included.
    void removeAll(const Object* owner);

protected:
    void add(const DelegateBase& handler);
    void remove(const DelegateBase& handler);

    /// Calls `call(handler, context)` for a snapshot of the handlers. The event may be destroyed meanwhile.
    void forEach(void (*call)(Callable&, void*), void* context) const;

private:
    std::vector<DelegateBase> _handlers;
};

} // namespace detail

/// A list of handlers, raised by calling it: `onChanged(id)`. Raising walks a snapshot, so handlers may subscribe and
/// unsubscribe freely; an exception from one reaches the raiser. A handler may leave out all the arguments.
template <class... Args>
class Event : public detail::EventBase {
public:
    using Handler = Delegate<void(Args...)>;

    /// Adding an empty delegate does nothing; adding one twice calls it twice.
    template <class F>
    void operator+=(F handler) {
        add(toHandler(static_cast<F&&>(handler)));
    }

    /// Removes the latest equal handler, if any.
    template <class F>
    void operator-=(F handler) {
        remove(toHandler(static_cast<F&&>(handler)));
    }

    void operator()(Args... args) const {
        auto call = [&](detail::Callable& handler) {
            static_cast<detail::Invoker<void, Args...>&>(handler).invoke(args...);
        };
        forEach([](detail::Callable& handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); },
                &call);
    }

private:
    template <class F>
    static detail::DelegateBase toHandler(detail::Bound<F> bound) {
        static_assert(std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>,
                      "The handler does not fit the event");
        return detail::DelegateBase(new detail::FunctionInvoker<F, void, Args...>(bound));
    }

    template <class F>
    static detail::DelegateBase toHandler(F function) {
        if constexpr (std::is_convertible_v<F, Handler>) {
            return Handler(static_cast<F&&>(function));
        } else {
            return toHandler(detail::Bound<F>{{}, {}, static_cast<F&&>(function)});
        }
    }
};

} // namespace tw
