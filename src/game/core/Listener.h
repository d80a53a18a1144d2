// An `Action` that, like the handler of an `Event`, may leave out all of its arguments.
#pragma once

#include "base/Delegate.h"

namespace tw {

// Stores a callable that takes either all of the arguments or none, by wrapping it in an invoker
// with the full signature.
template <class... Args>
class Listener : public Action<Args...> {
    template <class F>
    static constexpr bool kFits = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Listener() = default;
    Listener(std::nullptr_t) {}
    Listener(Action<Args...> action) : Action<Args...>(std::move(action)) {}

    template <class F, std::enable_if_t<kFits<F>, int> = 0>
    Listener(detail::Bound<F> bound) {
        detail::DelegateBase::operator=(detail::DelegateBase(new detail::FunctionInvoker<F, void, Args...>(bound)));
    }

    // An Action of the same signature, or a Listener, is excluded here so that it is taken over as
    // it is, not wrapped a second time.
    template <class F, std::enable_if_t<kFits<F> && !std::is_base_of_v<Action<Args...>, F>, int> = 0>
    Listener(F function) {
        if constexpr (std::is_base_of_v<detail::DelegateBase, F>) {
            // An empty delegate of another signature leaves the listener empty; wrapped, it would
            // look callable.
            if (!function)
                return;
        }
        *this = Listener(detail::Bound<F>{{}, {}, std::move(function)});
    }
};

} // namespace tw
