// A list of handlers whose subscriptions are disposable handles, for the main thread. Where no handle is wanted, a
// plain `Event` does.
#pragma once

#include "game/core/Listener.h"

#include <memory>
#include <vector>

namespace tw {
namespace detail {

/// The part of `DisposableAction` that does not depend on the arguments.
class SubscriberList {
public:
    struct Entry {
        int64_t id;
        DelegateBase handler;
    };
    /// Never changed once made: a change replaces the whole list, so raising walks it without a copy.
    using Entries = std::shared_ptr<const std::vector<Entry>>;

    SubscriberList();
    SubscriberList(const SubscriberList&) = delete;
    ~SubscriberList();

    Ptr<IDisposable> add(const DelegateBase& handler);
    void remove(const DelegateBase& handler);
    /// The list in force now; later changes leave it as it is.
    Entries snapshot() const;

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
    /// Walks the handlers in force at the call; an exception from one reaches the caller.
    void Invoke(Args... args) const {
        const detail::SubscriberList::Entries handlers = this->_subscribers.snapshot();
        for (const detail::SubscriberList::Entry& entry : *handlers) {
            const detail::CallScope scope(entry.handler);
            if (detail::Callable* target = scope.target())
                static_cast<detail::Invoker<void, Args...>*>(target)->invoke(args...);
        }
    }
};

} // namespace tw
