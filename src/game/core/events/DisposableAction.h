// A list of handlers whose subscriptions are disposable handles. Any thread may subscribe and unsubscribe.
// Where no handle is wanted, a plain `Event` does.
#pragma once

#include "game/core/Listener.h"

#include <vector>

namespace tw {
namespace detail {

/// The part of `DisposableAction` that does not depend on the arguments.
class SubscriberList {
public:
    SubscriberList();
    SubscriberList(const SubscriberList&) = delete;
    ~SubscriberList();

    Ptr<IDisposable> add(const DelegateBase& handler);
    void remove(const DelegateBase& handler);
    std::vector<DelegateBase> snapshot() const;

private:
    class State;
    class Subscription;

    Ptr<State> _state;
};

} // namespace detail

/// The side of a `DisposableAction` that its holder shows to listeners.
template <class... Args>
class DisposableEvent {
public:
    /// Disposing the result removes exactly this registration.
    Ptr<IDisposable> subscribe(const Listener<Args...>& action) { return _subscribers.add(action); }
    /// Removes the latest registration of the same method of the same object.
    void unsubscribe(const Listener<Args...>& action) { _subscribers.remove(action); }

protected:
    detail::SubscriberList _subscribers;
};

template <class... Args>
class DisposableAction : public DisposableEvent<Args...> {
public:
    /// Walks a snapshot of the handlers; an exception from one reaches the caller.
    void Invoke(Args... args) const {
        for (const detail::DelegateBase& handler : this->_subscribers.snapshot()) {
            const detail::CallScope scope(handler);
            if (detail::Callable* target = scope.target())
                static_cast<detail::Invoker<void, Args...>*>(target)->invoke(args...);
        }
    }
};

} // namespace tw
